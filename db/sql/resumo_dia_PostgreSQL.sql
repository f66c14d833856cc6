-- The day's totals kept by triggers (PostgreSQL). The same rows as the SQLite ones.
CREATE UNIQUE INDEX IF NOT EXISTS resumo_dia_carcaca_chave ON telum_pec.resumo_dia_carcaca
  (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
--;;
CREATE UNIQUE INDEX IF NOT EXISTS resumo_dia_lote_chave ON telum_pec.resumo_dia_lote (data, id_linha_producao)
--;;
CREATE OR REPLACE FUNCTION telum_pec.resumo_dia_carcaca_manter() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'UPDATE' THEN
    IF NOT (OLD.id_lote_abate IS DISTINCT FROM NEW.id_lote_abate
       OR OLD.id_tipificacao_gado IS DISTINCT FROM NEW.id_tipificacao_gado
       OR OLD.id_tipificacao_gado_b IS DISTINCT FROM NEW.id_tipificacao_gado_b
       OR OLD.id_classificacao_pesagem IS DISTINCT FROM NEW.id_classificacao_pesagem
       OR (COALESCE(OLD.peso1, 0) = 0) <> (COALESCE(NEW.peso1, 0) = 0)
       OR (COALESCE(OLD.peso2, 0) = 0) <> (COALESCE(NEW.peso2, 0) = 0)) THEN
      RETURN NULL;
    END IF;
  END IF;
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    INSERT INTO telum_pec.resumo_dia_carcaca AS r (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
    SELECT l.data, o.id_linha_producao, COALESCE(OLD.id_tipificacao_gado, -1), COALESCE(OLD.id_tipificacao_gado_b, -1),
           COALESCE(OLD.id_classificacao_pesagem, -1),
           CASE WHEN COALESCE(OLD.peso1, 0) = 0 THEN 0 ELSE 1 END,
           CASE WHEN COALESCE(OLD.peso2, 0) = 0 THEN 0 ELSE 1 END, -1
      FROM telum_pec.lote_abate l
      JOIN telum_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
     WHERE l.id_lote_abate = OLD.id_lote_abate AND l.data IS NOT NULL
       AND o.id_linha_producao IS NOT NULL
    ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
    DO UPDATE SET quantidade = r.quantidade + excluded.quantidade;
  END IF;
  IF TG_OP IN ('UPDATE', 'INSERT') THEN
    INSERT INTO telum_pec.resumo_dia_carcaca AS r (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
    SELECT l.data, o.id_linha_producao, COALESCE(NEW.id_tipificacao_gado, -1), COALESCE(NEW.id_tipificacao_gado_b, -1),
           COALESCE(NEW.id_classificacao_pesagem, -1),
           CASE WHEN COALESCE(NEW.peso1, 0) = 0 THEN 0 ELSE 1 END,
           CASE WHEN COALESCE(NEW.peso2, 0) = 0 THEN 0 ELSE 1 END, 1
      FROM telum_pec.lote_abate l
      JOIN telum_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
     WHERE l.id_lote_abate = NEW.id_lote_abate AND l.data IS NOT NULL
       AND o.id_linha_producao IS NOT NULL
    ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
    DO UPDATE SET quantidade = r.quantidade + excluded.quantidade;
  END IF;
  RETURN NULL;
END $$;
--;;
DROP TRIGGER IF EXISTS resumo_dia_carcaca ON telum_pec.carcaca_pesagem;
--;;
CREATE TRIGGER resumo_dia_carcaca AFTER INSERT OR UPDATE OR DELETE ON telum_pec.carcaca_pesagem
  FOR EACH ROW EXECUTE FUNCTION telum_pec.resumo_dia_carcaca_manter()
--;;
CREATE OR REPLACE FUNCTION telum_pec.resumo_dia_lote_abate_manter() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'UPDATE' THEN
    IF NOT (OLD.data IS DISTINCT FROM NEW.data OR OLD.id_ordem_compra_gado IS DISTINCT FROM NEW.id_ordem_compra_gado
       OR OLD.id_lote_abate IS DISTINCT FROM NEW.id_lote_abate) THEN
      RETURN NULL;
    END IF;
  END IF;
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    INSERT INTO telum_pec.resumo_dia_lote AS r (data, id_linha_producao, lotes, cabecas, currais)
    SELECT OLD.data, o.id_linha_producao, -1,
           -1 * COALESCE((SELECT SUM(lc.quantidade) FROM telum_pec.lote_abate_curral lc
                            WHERE lc.id_lote_abate = OLD.id_lote_abate), 0),
           -1 * (SELECT COUNT(lc.quantidade) FROM telum_pec.lote_abate_curral lc
                   WHERE lc.id_lote_abate = OLD.id_lote_abate)
      FROM telum_pec.ordem_compra_gado o
     WHERE o.id_ordem_compra_gado = OLD.id_ordem_compra_gado AND OLD.data IS NOT NULL
       AND o.id_linha_producao IS NOT NULL
    ON CONFLICT (data, id_linha_producao)
    DO UPDATE SET lotes = r.lotes + excluded.lotes, cabecas = r.cabecas + excluded.cabecas,
                  currais = r.currais + excluded.currais;
    INSERT INTO telum_pec.resumo_dia_carcaca AS r (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
    SELECT OLD.data, o.id_linha_producao, COALESCE(c.id_tipificacao_gado, -1), COALESCE(c.id_tipificacao_gado_b, -1),
           COALESCE(c.id_classificacao_pesagem, -1),
           CASE WHEN COALESCE(c.peso1, 0) = 0 THEN 0 ELSE 1 END,
           CASE WHEN COALESCE(c.peso2, 0) = 0 THEN 0 ELSE 1 END, -1 * COUNT(*)
      FROM telum_pec.carcaca_pesagem c
      JOIN telum_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = OLD.id_ordem_compra_gado
     WHERE c.id_lote_abate = OLD.id_lote_abate AND OLD.data IS NOT NULL
       AND o.id_linha_producao IS NOT NULL
     GROUP BY 1, 2, 3, 4, 5, 6, 7
    ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
    DO UPDATE SET quantidade = r.quantidade + excluded.quantidade;
  END IF;
  IF TG_OP IN ('UPDATE', 'INSERT') THEN
    INSERT INTO telum_pec.resumo_dia_lote AS r (data, id_linha_producao, lotes, cabecas, currais)
    SELECT NEW.data, o.id_linha_producao, 1,
           1 * COALESCE((SELECT SUM(lc.quantidade) FROM telum_pec.lote_abate_curral lc
                            WHERE lc.id_lote_abate = NEW.id_lote_abate), 0),
           1 * (SELECT COUNT(lc.quantidade) FROM telum_pec.lote_abate_curral lc
                   WHERE lc.id_lote_abate = NEW.id_lote_abate)
      FROM telum_pec.ordem_compra_gado o
     WHERE o.id_ordem_compra_gado = NEW.id_ordem_compra_gado AND NEW.data IS NOT NULL
       AND o.id_linha_producao IS NOT NULL
    ON CONFLICT (data, id_linha_producao)
    DO UPDATE SET lotes = r.lotes + excluded.lotes, cabecas = r.cabecas + excluded.cabecas,
                  currais = r.currais + excluded.currais;
    INSERT INTO telum_pec.resumo_dia_carcaca AS r (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
    SELECT NEW.data, o.id_linha_producao, COALESCE(c.id_tipificacao_gado, -1), COALESCE(c.id_tipificacao_gado_b, -1),
           COALESCE(c.id_classificacao_pesagem, -1),
           CASE WHEN COALESCE(c.peso1, 0) = 0 THEN 0 ELSE 1 END,
           CASE WHEN COALESCE(c.peso2, 0) = 0 THEN 0 ELSE 1 END, 1 * COUNT(*)
      FROM telum_pec.carcaca_pesagem c
      JOIN telum_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = NEW.id_ordem_compra_gado
     WHERE c.id_lote_abate = NEW.id_lote_abate AND NEW.data IS NOT NULL
       AND o.id_linha_producao IS NOT NULL
     GROUP BY 1, 2, 3, 4, 5, 6, 7
    ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
    DO UPDATE SET quantidade = r.quantidade + excluded.quantidade;
  END IF;
  RETURN NULL;
END $$;
--;;
DROP TRIGGER IF EXISTS resumo_dia_lote_abate ON telum_pec.lote_abate;
--;;
CREATE TRIGGER resumo_dia_lote_abate AFTER INSERT OR UPDATE OR DELETE ON telum_pec.lote_abate
  FOR EACH ROW EXECUTE FUNCTION telum_pec.resumo_dia_lote_abate_manter()
--;;
CREATE OR REPLACE FUNCTION telum_pec.resumo_dia_ordem_manter() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'UPDATE' THEN
    IF NOT (OLD.id_ordem_compra_gado IS DISTINCT FROM NEW.id_ordem_compra_gado
       OR OLD.id_linha_producao IS DISTINCT FROM NEW.id_linha_producao) THEN
      RETURN NULL;
    END IF;
  END IF;
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    INSERT INTO telum_pec.resumo_dia_lote AS r (data, id_linha_producao, lotes, cabecas, currais)
    SELECT l.data, OLD.id_linha_producao, -1 * COUNT(*), -1 * COALESCE(SUM(lc.soma), 0),
           -1 * COALESCE(SUM(lc.n), 0)
      FROM telum_pec.lote_abate l
      LEFT JOIN LATERAL (SELECT SUM(x.quantidade) AS soma, COUNT(x.quantidade) AS n
                           FROM telum_pec.lote_abate_curral x
                          WHERE x.id_lote_abate = l.id_lote_abate) lc ON true
     WHERE l.id_ordem_compra_gado = OLD.id_ordem_compra_gado AND l.data IS NOT NULL
       AND OLD.id_linha_producao IS NOT NULL
     GROUP BY l.data
    ON CONFLICT (data, id_linha_producao)
    DO UPDATE SET lotes = r.lotes + excluded.lotes, cabecas = r.cabecas + excluded.cabecas,
                  currais = r.currais + excluded.currais;
    INSERT INTO telum_pec.resumo_dia_carcaca AS r (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
    SELECT l.data, OLD.id_linha_producao, COALESCE(c.id_tipificacao_gado, -1), COALESCE(c.id_tipificacao_gado_b, -1),
           COALESCE(c.id_classificacao_pesagem, -1),
           CASE WHEN COALESCE(c.peso1, 0) = 0 THEN 0 ELSE 1 END,
           CASE WHEN COALESCE(c.peso2, 0) = 0 THEN 0 ELSE 1 END, -1 * COUNT(*)
      FROM telum_pec.lote_abate l JOIN telum_pec.carcaca_pesagem c ON c.id_lote_abate = l.id_lote_abate
     WHERE l.id_ordem_compra_gado = OLD.id_ordem_compra_gado AND l.data IS NOT NULL
       AND OLD.id_linha_producao IS NOT NULL
     GROUP BY 1, 2, 3, 4, 5, 6, 7
    ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
    DO UPDATE SET quantidade = r.quantidade + excluded.quantidade;
  END IF;
  IF TG_OP IN ('UPDATE', 'INSERT') THEN
    INSERT INTO telum_pec.resumo_dia_lote AS r (data, id_linha_producao, lotes, cabecas, currais)
    SELECT l.data, NEW.id_linha_producao, 1 * COUNT(*), 1 * COALESCE(SUM(lc.soma), 0),
           1 * COALESCE(SUM(lc.n), 0)
      FROM telum_pec.lote_abate l
      LEFT JOIN LATERAL (SELECT SUM(x.quantidade) AS soma, COUNT(x.quantidade) AS n
                           FROM telum_pec.lote_abate_curral x
                          WHERE x.id_lote_abate = l.id_lote_abate) lc ON true
     WHERE l.id_ordem_compra_gado = NEW.id_ordem_compra_gado AND l.data IS NOT NULL
       AND NEW.id_linha_producao IS NOT NULL
     GROUP BY l.data
    ON CONFLICT (data, id_linha_producao)
    DO UPDATE SET lotes = r.lotes + excluded.lotes, cabecas = r.cabecas + excluded.cabecas,
                  currais = r.currais + excluded.currais;
    INSERT INTO telum_pec.resumo_dia_carcaca AS r (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
    SELECT l.data, NEW.id_linha_producao, COALESCE(c.id_tipificacao_gado, -1), COALESCE(c.id_tipificacao_gado_b, -1),
           COALESCE(c.id_classificacao_pesagem, -1),
           CASE WHEN COALESCE(c.peso1, 0) = 0 THEN 0 ELSE 1 END,
           CASE WHEN COALESCE(c.peso2, 0) = 0 THEN 0 ELSE 1 END, 1 * COUNT(*)
      FROM telum_pec.lote_abate l JOIN telum_pec.carcaca_pesagem c ON c.id_lote_abate = l.id_lote_abate
     WHERE l.id_ordem_compra_gado = NEW.id_ordem_compra_gado AND l.data IS NOT NULL
       AND NEW.id_linha_producao IS NOT NULL
     GROUP BY 1, 2, 3, 4, 5, 6, 7
    ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
    DO UPDATE SET quantidade = r.quantidade + excluded.quantidade;
  END IF;
  RETURN NULL;
END $$;
--;;
DROP TRIGGER IF EXISTS resumo_dia_ordem ON telum_pec.ordem_compra_gado;
--;;
CREATE TRIGGER resumo_dia_ordem AFTER INSERT OR UPDATE OR DELETE ON telum_pec.ordem_compra_gado
  FOR EACH ROW EXECUTE FUNCTION telum_pec.resumo_dia_ordem_manter()
--;;
CREATE OR REPLACE FUNCTION telum_pec.resumo_dia_curral_manter() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'UPDATE' THEN
    IF NOT (OLD.id_lote_abate IS DISTINCT FROM NEW.id_lote_abate OR OLD.quantidade IS DISTINCT FROM NEW.quantidade) THEN
      RETURN NULL;
    END IF;
  END IF;
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    INSERT INTO telum_pec.resumo_dia_lote AS r (data, id_linha_producao, lotes, cabecas, currais)
    SELECT l.data, o.id_linha_producao, 0, -1 * COALESCE(OLD.quantidade, 0),
           CASE WHEN OLD.quantidade IS NULL THEN 0 ELSE -1 END
      FROM telum_pec.lote_abate l
      JOIN telum_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
     WHERE l.id_lote_abate = OLD.id_lote_abate AND l.data IS NOT NULL
       AND o.id_linha_producao IS NOT NULL
    ON CONFLICT (data, id_linha_producao)
    DO UPDATE SET lotes = r.lotes + excluded.lotes, cabecas = r.cabecas + excluded.cabecas,
                  currais = r.currais + excluded.currais;
  END IF;
  IF TG_OP IN ('UPDATE', 'INSERT') THEN
    INSERT INTO telum_pec.resumo_dia_lote AS r (data, id_linha_producao, lotes, cabecas, currais)
    SELECT l.data, o.id_linha_producao, 0, 1 * COALESCE(NEW.quantidade, 0),
           CASE WHEN NEW.quantidade IS NULL THEN 0 ELSE 1 END
      FROM telum_pec.lote_abate l
      JOIN telum_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
     WHERE l.id_lote_abate = NEW.id_lote_abate AND l.data IS NOT NULL
       AND o.id_linha_producao IS NOT NULL
    ON CONFLICT (data, id_linha_producao)
    DO UPDATE SET lotes = r.lotes + excluded.lotes, cabecas = r.cabecas + excluded.cabecas,
                  currais = r.currais + excluded.currais;
  END IF;
  RETURN NULL;
END $$;
--;;
DROP TRIGGER IF EXISTS resumo_dia_curral ON telum_pec.lote_abate_curral;
--;;
CREATE TRIGGER resumo_dia_curral AFTER INSERT OR UPDATE OR DELETE ON telum_pec.lote_abate_curral
  FOR EACH ROW EXECUTE FUNCTION telum_pec.resumo_dia_curral_manter()
--;;
-- What is stored already.
INSERT INTO telum_pec.resumo_dia_lote (data, id_linha_producao, lotes, cabecas, currais)
SELECT l.data, o.id_linha_producao, COUNT(*), COALESCE(SUM(lc.soma), 0), COALESCE(SUM(lc.n), 0)
  FROM telum_pec.lote_abate l
  JOIN telum_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  LEFT JOIN LATERAL (SELECT SUM(x.quantidade) AS soma, COUNT(x.quantidade) AS n
                       FROM telum_pec.lote_abate_curral x WHERE x.id_lote_abate = l.id_lote_abate) lc ON true
 WHERE l.data IS NOT NULL AND o.id_linha_producao IS NOT NULL
 GROUP BY l.data, o.id_linha_producao
--;;
INSERT INTO telum_pec.resumo_dia_carcaca (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
SELECT l.data, o.id_linha_producao, COALESCE(c.id_tipificacao_gado, -1), COALESCE(c.id_tipificacao_gado_b, -1),
           COALESCE(c.id_classificacao_pesagem, -1),
           CASE WHEN COALESCE(c.peso1, 0) = 0 THEN 0 ELSE 1 END,
           CASE WHEN COALESCE(c.peso2, 0) = 0 THEN 0 ELSE 1 END, COUNT(*)
  FROM telum_pec.lote_abate l
  JOIN telum_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  JOIN telum_pec.carcaca_pesagem c ON c.id_lote_abate = l.id_lote_abate
 WHERE l.data IS NOT NULL AND o.id_linha_producao IS NOT NULL
 GROUP BY 1, 2, 3, 4, 5, 6, 7
