-- The day's totals kept by triggers (SQLite). The same rows as the PostgreSQL ones.
CREATE UNIQUE INDEX IF NOT EXISTS resumo_dia_carcaca_chave ON resumo_dia_carcaca
  (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
--;;
CREATE UNIQUE INDEX IF NOT EXISTS resumo_dia_lote_chave ON resumo_dia_lote (data, id_linha_producao)
--;;
CREATE TRIGGER resumo_dia_carcaca_insere AFTER INSERT ON carcaca_pesagem BEGIN
  INSERT INTO resumo_dia_carcaca (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
  SELECT l.data, o.id_linha_producao, COALESCE(NEW.id_tipificacao_gado, -1), COALESCE(NEW.id_tipificacao_gado_b, -1),
         COALESCE(NEW.id_classificacao_pesagem, -1),
         CASE WHEN COALESCE(NEW.peso1, 0) = 0 THEN 0 ELSE 1 END,
         CASE WHEN COALESCE(NEW.peso2, 0) = 0 THEN 0 ELSE 1 END, 1
    FROM lote_abate l JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
   WHERE l.id_lote_abate = NEW.id_lote_abate AND l.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
  ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
  DO UPDATE SET quantidade = quantidade + excluded.quantidade;
END
--;;
CREATE TRIGGER resumo_dia_carcaca_apaga AFTER DELETE ON carcaca_pesagem BEGIN
  INSERT INTO resumo_dia_carcaca (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
  SELECT l.data, o.id_linha_producao, COALESCE(OLD.id_tipificacao_gado, -1), COALESCE(OLD.id_tipificacao_gado_b, -1),
         COALESCE(OLD.id_classificacao_pesagem, -1),
         CASE WHEN COALESCE(OLD.peso1, 0) = 0 THEN 0 ELSE 1 END,
         CASE WHEN COALESCE(OLD.peso2, 0) = 0 THEN 0 ELSE 1 END, -1
    FROM lote_abate l JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
   WHERE l.id_lote_abate = OLD.id_lote_abate AND l.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
  ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
  DO UPDATE SET quantidade = quantidade + excluded.quantidade;
END
--;;
CREATE TRIGGER resumo_dia_carcaca_altera AFTER UPDATE ON carcaca_pesagem
WHEN OLD.id_lote_abate IS NOT NEW.id_lote_abate
  OR OLD.id_tipificacao_gado IS NOT NEW.id_tipificacao_gado
  OR OLD.id_tipificacao_gado_b IS NOT NEW.id_tipificacao_gado_b
  OR OLD.id_classificacao_pesagem IS NOT NEW.id_classificacao_pesagem
  OR (COALESCE(OLD.peso1, 0) = 0) <> (COALESCE(NEW.peso1, 0) = 0)
  OR (COALESCE(OLD.peso2, 0) = 0) <> (COALESCE(NEW.peso2, 0) = 0)
BEGIN
  INSERT INTO resumo_dia_carcaca (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
  SELECT l.data, o.id_linha_producao, COALESCE(OLD.id_tipificacao_gado, -1), COALESCE(OLD.id_tipificacao_gado_b, -1),
         COALESCE(OLD.id_classificacao_pesagem, -1),
         CASE WHEN COALESCE(OLD.peso1, 0) = 0 THEN 0 ELSE 1 END,
         CASE WHEN COALESCE(OLD.peso2, 0) = 0 THEN 0 ELSE 1 END, -1
    FROM lote_abate l JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
   WHERE l.id_lote_abate = OLD.id_lote_abate AND l.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
  ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
  DO UPDATE SET quantidade = quantidade + excluded.quantidade;
  INSERT INTO resumo_dia_carcaca (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
  SELECT l.data, o.id_linha_producao, COALESCE(NEW.id_tipificacao_gado, -1), COALESCE(NEW.id_tipificacao_gado_b, -1),
         COALESCE(NEW.id_classificacao_pesagem, -1),
         CASE WHEN COALESCE(NEW.peso1, 0) = 0 THEN 0 ELSE 1 END,
         CASE WHEN COALESCE(NEW.peso2, 0) = 0 THEN 0 ELSE 1 END, 1
    FROM lote_abate l JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
   WHERE l.id_lote_abate = NEW.id_lote_abate AND l.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
  ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
  DO UPDATE SET quantidade = quantidade + excluded.quantidade;
END
--;;
CREATE TRIGGER resumo_dia_lote_insere AFTER INSERT ON lote_abate BEGIN
  INSERT INTO resumo_dia_lote (data, id_linha_producao, lotes, cabecas, currais)
  SELECT NEW.data, o.id_linha_producao, 1,
         1 * COALESCE((SELECT SUM(lc.quantidade) FROM lote_abate_curral lc
                          WHERE lc.id_lote_abate = NEW.id_lote_abate), 0),
         1 * (SELECT COUNT(lc.quantidade) FROM lote_abate_curral lc
                 WHERE lc.id_lote_abate = NEW.id_lote_abate)
    FROM ordem_compra_gado o
   WHERE o.id_ordem_compra_gado = NEW.id_ordem_compra_gado AND NEW.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
  ON CONFLICT (data, id_linha_producao)
  DO UPDATE SET lotes = lotes + excluded.lotes, cabecas = cabecas + excluded.cabecas,
                currais = currais + excluded.currais;
  INSERT INTO resumo_dia_carcaca (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
  SELECT NEW.data, o.id_linha_producao, COALESCE(c.id_tipificacao_gado, -1), COALESCE(c.id_tipificacao_gado_b, -1),
         COALESCE(c.id_classificacao_pesagem, -1),
         CASE WHEN COALESCE(c.peso1, 0) = 0 THEN 0 ELSE 1 END,
         CASE WHEN COALESCE(c.peso2, 0) = 0 THEN 0 ELSE 1 END, 1 * COUNT(*)
    FROM carcaca_pesagem c
    JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = NEW.id_ordem_compra_gado
   WHERE c.id_lote_abate = NEW.id_lote_abate AND NEW.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
   GROUP BY 1, 2, 3, 4, 5, 6, 7
  ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
  DO UPDATE SET quantidade = quantidade + excluded.quantidade;
END
--;;
CREATE TRIGGER resumo_dia_lote_apaga AFTER DELETE ON lote_abate BEGIN
  INSERT INTO resumo_dia_lote (data, id_linha_producao, lotes, cabecas, currais)
  SELECT OLD.data, o.id_linha_producao, -1,
         -1 * COALESCE((SELECT SUM(lc.quantidade) FROM lote_abate_curral lc
                          WHERE lc.id_lote_abate = OLD.id_lote_abate), 0),
         -1 * (SELECT COUNT(lc.quantidade) FROM lote_abate_curral lc
                 WHERE lc.id_lote_abate = OLD.id_lote_abate)
    FROM ordem_compra_gado o
   WHERE o.id_ordem_compra_gado = OLD.id_ordem_compra_gado AND OLD.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
  ON CONFLICT (data, id_linha_producao)
  DO UPDATE SET lotes = lotes + excluded.lotes, cabecas = cabecas + excluded.cabecas,
                currais = currais + excluded.currais;
  INSERT INTO resumo_dia_carcaca (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
  SELECT OLD.data, o.id_linha_producao, COALESCE(c.id_tipificacao_gado, -1), COALESCE(c.id_tipificacao_gado_b, -1),
         COALESCE(c.id_classificacao_pesagem, -1),
         CASE WHEN COALESCE(c.peso1, 0) = 0 THEN 0 ELSE 1 END,
         CASE WHEN COALESCE(c.peso2, 0) = 0 THEN 0 ELSE 1 END, -1 * COUNT(*)
    FROM carcaca_pesagem c
    JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = OLD.id_ordem_compra_gado
   WHERE c.id_lote_abate = OLD.id_lote_abate AND OLD.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
   GROUP BY 1, 2, 3, 4, 5, 6, 7
  ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
  DO UPDATE SET quantidade = quantidade + excluded.quantidade;
END
--;;
CREATE TRIGGER resumo_dia_lote_altera AFTER UPDATE ON lote_abate
WHEN OLD.data IS NOT NEW.data OR OLD.id_ordem_compra_gado IS NOT NEW.id_ordem_compra_gado
  OR OLD.id_lote_abate IS NOT NEW.id_lote_abate
BEGIN
  INSERT INTO resumo_dia_lote (data, id_linha_producao, lotes, cabecas, currais)
  SELECT OLD.data, o.id_linha_producao, -1,
         -1 * COALESCE((SELECT SUM(lc.quantidade) FROM lote_abate_curral lc
                          WHERE lc.id_lote_abate = OLD.id_lote_abate), 0),
         -1 * (SELECT COUNT(lc.quantidade) FROM lote_abate_curral lc
                 WHERE lc.id_lote_abate = OLD.id_lote_abate)
    FROM ordem_compra_gado o
   WHERE o.id_ordem_compra_gado = OLD.id_ordem_compra_gado AND OLD.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
  ON CONFLICT (data, id_linha_producao)
  DO UPDATE SET lotes = lotes + excluded.lotes, cabecas = cabecas + excluded.cabecas,
                currais = currais + excluded.currais;
  INSERT INTO resumo_dia_carcaca (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
  SELECT OLD.data, o.id_linha_producao, COALESCE(c.id_tipificacao_gado, -1), COALESCE(c.id_tipificacao_gado_b, -1),
         COALESCE(c.id_classificacao_pesagem, -1),
         CASE WHEN COALESCE(c.peso1, 0) = 0 THEN 0 ELSE 1 END,
         CASE WHEN COALESCE(c.peso2, 0) = 0 THEN 0 ELSE 1 END, -1 * COUNT(*)
    FROM carcaca_pesagem c
    JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = OLD.id_ordem_compra_gado
   WHERE c.id_lote_abate = OLD.id_lote_abate AND OLD.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
   GROUP BY 1, 2, 3, 4, 5, 6, 7
  ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
  DO UPDATE SET quantidade = quantidade + excluded.quantidade;
  INSERT INTO resumo_dia_lote (data, id_linha_producao, lotes, cabecas, currais)
  SELECT NEW.data, o.id_linha_producao, 1,
         1 * COALESCE((SELECT SUM(lc.quantidade) FROM lote_abate_curral lc
                          WHERE lc.id_lote_abate = NEW.id_lote_abate), 0),
         1 * (SELECT COUNT(lc.quantidade) FROM lote_abate_curral lc
                 WHERE lc.id_lote_abate = NEW.id_lote_abate)
    FROM ordem_compra_gado o
   WHERE o.id_ordem_compra_gado = NEW.id_ordem_compra_gado AND NEW.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
  ON CONFLICT (data, id_linha_producao)
  DO UPDATE SET lotes = lotes + excluded.lotes, cabecas = cabecas + excluded.cabecas,
                currais = currais + excluded.currais;
  INSERT INTO resumo_dia_carcaca (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
  SELECT NEW.data, o.id_linha_producao, COALESCE(c.id_tipificacao_gado, -1), COALESCE(c.id_tipificacao_gado_b, -1),
         COALESCE(c.id_classificacao_pesagem, -1),
         CASE WHEN COALESCE(c.peso1, 0) = 0 THEN 0 ELSE 1 END,
         CASE WHEN COALESCE(c.peso2, 0) = 0 THEN 0 ELSE 1 END, 1 * COUNT(*)
    FROM carcaca_pesagem c
    JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = NEW.id_ordem_compra_gado
   WHERE c.id_lote_abate = NEW.id_lote_abate AND NEW.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
   GROUP BY 1, 2, 3, 4, 5, 6, 7
  ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
  DO UPDATE SET quantidade = quantidade + excluded.quantidade;
END
--;;
CREATE TRIGGER resumo_dia_ordem_insere AFTER INSERT ON ordem_compra_gado BEGIN
  INSERT INTO resumo_dia_lote (data, id_linha_producao, lotes, cabecas, currais)
  SELECT l.data, NEW.id_linha_producao, 1 * COUNT(*),
         1 * COALESCE(SUM((SELECT SUM(lc.quantidade) FROM lote_abate_curral lc
                              WHERE lc.id_lote_abate = l.id_lote_abate)), 0),
         1 * COALESCE(SUM((SELECT COUNT(lc.quantidade) FROM lote_abate_curral lc
                              WHERE lc.id_lote_abate = l.id_lote_abate)), 0)
    FROM lote_abate l
   WHERE l.id_ordem_compra_gado = NEW.id_ordem_compra_gado AND l.data IS NOT NULL
     AND NEW.id_linha_producao IS NOT NULL
   GROUP BY l.data
  ON CONFLICT (data, id_linha_producao)
  DO UPDATE SET lotes = lotes + excluded.lotes, cabecas = cabecas + excluded.cabecas,
                currais = currais + excluded.currais;
  INSERT INTO resumo_dia_carcaca (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
  SELECT l.data, NEW.id_linha_producao, COALESCE(c.id_tipificacao_gado, -1), COALESCE(c.id_tipificacao_gado_b, -1),
         COALESCE(c.id_classificacao_pesagem, -1),
         CASE WHEN COALESCE(c.peso1, 0) = 0 THEN 0 ELSE 1 END,
         CASE WHEN COALESCE(c.peso2, 0) = 0 THEN 0 ELSE 1 END, 1 * COUNT(*)
    FROM lote_abate l JOIN carcaca_pesagem c ON c.id_lote_abate = l.id_lote_abate
   WHERE l.id_ordem_compra_gado = NEW.id_ordem_compra_gado AND l.data IS NOT NULL
     AND NEW.id_linha_producao IS NOT NULL
   GROUP BY 1, 2, 3, 4, 5, 6, 7
  ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
  DO UPDATE SET quantidade = quantidade + excluded.quantidade;
END
--;;
CREATE TRIGGER resumo_dia_ordem_apaga AFTER DELETE ON ordem_compra_gado BEGIN
  INSERT INTO resumo_dia_lote (data, id_linha_producao, lotes, cabecas, currais)
  SELECT l.data, OLD.id_linha_producao, -1 * COUNT(*),
         -1 * COALESCE(SUM((SELECT SUM(lc.quantidade) FROM lote_abate_curral lc
                              WHERE lc.id_lote_abate = l.id_lote_abate)), 0),
         -1 * COALESCE(SUM((SELECT COUNT(lc.quantidade) FROM lote_abate_curral lc
                              WHERE lc.id_lote_abate = l.id_lote_abate)), 0)
    FROM lote_abate l
   WHERE l.id_ordem_compra_gado = OLD.id_ordem_compra_gado AND l.data IS NOT NULL
     AND OLD.id_linha_producao IS NOT NULL
   GROUP BY l.data
  ON CONFLICT (data, id_linha_producao)
  DO UPDATE SET lotes = lotes + excluded.lotes, cabecas = cabecas + excluded.cabecas,
                currais = currais + excluded.currais;
  INSERT INTO resumo_dia_carcaca (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
  SELECT l.data, OLD.id_linha_producao, COALESCE(c.id_tipificacao_gado, -1), COALESCE(c.id_tipificacao_gado_b, -1),
         COALESCE(c.id_classificacao_pesagem, -1),
         CASE WHEN COALESCE(c.peso1, 0) = 0 THEN 0 ELSE 1 END,
         CASE WHEN COALESCE(c.peso2, 0) = 0 THEN 0 ELSE 1 END, -1 * COUNT(*)
    FROM lote_abate l JOIN carcaca_pesagem c ON c.id_lote_abate = l.id_lote_abate
   WHERE l.id_ordem_compra_gado = OLD.id_ordem_compra_gado AND l.data IS NOT NULL
     AND OLD.id_linha_producao IS NOT NULL
   GROUP BY 1, 2, 3, 4, 5, 6, 7
  ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
  DO UPDATE SET quantidade = quantidade + excluded.quantidade;
END
--;;
CREATE TRIGGER resumo_dia_ordem_altera AFTER UPDATE ON ordem_compra_gado
WHEN OLD.id_ordem_compra_gado IS NOT NEW.id_ordem_compra_gado
  OR OLD.id_linha_producao IS NOT NEW.id_linha_producao
BEGIN
  INSERT INTO resumo_dia_lote (data, id_linha_producao, lotes, cabecas, currais)
  SELECT l.data, OLD.id_linha_producao, -1 * COUNT(*),
         -1 * COALESCE(SUM((SELECT SUM(lc.quantidade) FROM lote_abate_curral lc
                              WHERE lc.id_lote_abate = l.id_lote_abate)), 0),
         -1 * COALESCE(SUM((SELECT COUNT(lc.quantidade) FROM lote_abate_curral lc
                              WHERE lc.id_lote_abate = l.id_lote_abate)), 0)
    FROM lote_abate l
   WHERE l.id_ordem_compra_gado = OLD.id_ordem_compra_gado AND l.data IS NOT NULL
     AND OLD.id_linha_producao IS NOT NULL
   GROUP BY l.data
  ON CONFLICT (data, id_linha_producao)
  DO UPDATE SET lotes = lotes + excluded.lotes, cabecas = cabecas + excluded.cabecas,
                currais = currais + excluded.currais;
  INSERT INTO resumo_dia_carcaca (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
  SELECT l.data, OLD.id_linha_producao, COALESCE(c.id_tipificacao_gado, -1), COALESCE(c.id_tipificacao_gado_b, -1),
         COALESCE(c.id_classificacao_pesagem, -1),
         CASE WHEN COALESCE(c.peso1, 0) = 0 THEN 0 ELSE 1 END,
         CASE WHEN COALESCE(c.peso2, 0) = 0 THEN 0 ELSE 1 END, -1 * COUNT(*)
    FROM lote_abate l JOIN carcaca_pesagem c ON c.id_lote_abate = l.id_lote_abate
   WHERE l.id_ordem_compra_gado = OLD.id_ordem_compra_gado AND l.data IS NOT NULL
     AND OLD.id_linha_producao IS NOT NULL
   GROUP BY 1, 2, 3, 4, 5, 6, 7
  ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
  DO UPDATE SET quantidade = quantidade + excluded.quantidade;
  INSERT INTO resumo_dia_lote (data, id_linha_producao, lotes, cabecas, currais)
  SELECT l.data, NEW.id_linha_producao, 1 * COUNT(*),
         1 * COALESCE(SUM((SELECT SUM(lc.quantidade) FROM lote_abate_curral lc
                              WHERE lc.id_lote_abate = l.id_lote_abate)), 0),
         1 * COALESCE(SUM((SELECT COUNT(lc.quantidade) FROM lote_abate_curral lc
                              WHERE lc.id_lote_abate = l.id_lote_abate)), 0)
    FROM lote_abate l
   WHERE l.id_ordem_compra_gado = NEW.id_ordem_compra_gado AND l.data IS NOT NULL
     AND NEW.id_linha_producao IS NOT NULL
   GROUP BY l.data
  ON CONFLICT (data, id_linha_producao)
  DO UPDATE SET lotes = lotes + excluded.lotes, cabecas = cabecas + excluded.cabecas,
                currais = currais + excluded.currais;
  INSERT INTO resumo_dia_carcaca (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
  SELECT l.data, NEW.id_linha_producao, COALESCE(c.id_tipificacao_gado, -1), COALESCE(c.id_tipificacao_gado_b, -1),
         COALESCE(c.id_classificacao_pesagem, -1),
         CASE WHEN COALESCE(c.peso1, 0) = 0 THEN 0 ELSE 1 END,
         CASE WHEN COALESCE(c.peso2, 0) = 0 THEN 0 ELSE 1 END, 1 * COUNT(*)
    FROM lote_abate l JOIN carcaca_pesagem c ON c.id_lote_abate = l.id_lote_abate
   WHERE l.id_ordem_compra_gado = NEW.id_ordem_compra_gado AND l.data IS NOT NULL
     AND NEW.id_linha_producao IS NOT NULL
   GROUP BY 1, 2, 3, 4, 5, 6, 7
  ON CONFLICT (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado)
  DO UPDATE SET quantidade = quantidade + excluded.quantidade;
END
--;;
CREATE TRIGGER resumo_dia_curral_insere AFTER INSERT ON lote_abate_curral BEGIN
  INSERT INTO resumo_dia_lote (data, id_linha_producao, lotes, cabecas, currais)
  SELECT l.data, o.id_linha_producao, 0, 1 * COALESCE(NEW.quantidade, 0),
         CASE WHEN NEW.quantidade IS NULL THEN 0 ELSE 1 END
    FROM lote_abate l JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
   WHERE l.id_lote_abate = NEW.id_lote_abate AND l.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
  ON CONFLICT (data, id_linha_producao)
  DO UPDATE SET lotes = lotes + excluded.lotes, cabecas = cabecas + excluded.cabecas,
                currais = currais + excluded.currais;
END
--;;
CREATE TRIGGER resumo_dia_curral_apaga AFTER DELETE ON lote_abate_curral BEGIN
  INSERT INTO resumo_dia_lote (data, id_linha_producao, lotes, cabecas, currais)
  SELECT l.data, o.id_linha_producao, 0, -1 * COALESCE(OLD.quantidade, 0),
         CASE WHEN OLD.quantidade IS NULL THEN 0 ELSE -1 END
    FROM lote_abate l JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
   WHERE l.id_lote_abate = OLD.id_lote_abate AND l.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
  ON CONFLICT (data, id_linha_producao)
  DO UPDATE SET lotes = lotes + excluded.lotes, cabecas = cabecas + excluded.cabecas,
                currais = currais + excluded.currais;
END
--;;
CREATE TRIGGER resumo_dia_curral_altera AFTER UPDATE ON lote_abate_curral
WHEN OLD.id_lote_abate IS NOT NEW.id_lote_abate OR OLD.quantidade IS NOT NEW.quantidade
BEGIN
  INSERT INTO resumo_dia_lote (data, id_linha_producao, lotes, cabecas, currais)
  SELECT l.data, o.id_linha_producao, 0, -1 * COALESCE(OLD.quantidade, 0),
         CASE WHEN OLD.quantidade IS NULL THEN 0 ELSE -1 END
    FROM lote_abate l JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
   WHERE l.id_lote_abate = OLD.id_lote_abate AND l.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
  ON CONFLICT (data, id_linha_producao)
  DO UPDATE SET lotes = lotes + excluded.lotes, cabecas = cabecas + excluded.cabecas,
                currais = currais + excluded.currais;
  INSERT INTO resumo_dia_lote (data, id_linha_producao, lotes, cabecas, currais)
  SELECT l.data, o.id_linha_producao, 0, 1 * COALESCE(NEW.quantidade, 0),
         CASE WHEN NEW.quantidade IS NULL THEN 0 ELSE 1 END
    FROM lote_abate l JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
   WHERE l.id_lote_abate = NEW.id_lote_abate AND l.data IS NOT NULL
     AND o.id_linha_producao IS NOT NULL
  ON CONFLICT (data, id_linha_producao)
  DO UPDATE SET lotes = lotes + excluded.lotes, cabecas = cabecas + excluded.cabecas,
                currais = currais + excluded.currais;
END
--;;
-- What is stored already.
INSERT INTO resumo_dia_lote (data, id_linha_producao, lotes, cabecas, currais)
SELECT l.data, o.id_linha_producao, COUNT(*),
       COALESCE(SUM((SELECT SUM(lc.quantidade) FROM lote_abate_curral lc
                      WHERE lc.id_lote_abate = l.id_lote_abate)), 0),
       COALESCE(SUM((SELECT COUNT(lc.quantidade) FROM lote_abate_curral lc
                      WHERE lc.id_lote_abate = l.id_lote_abate)), 0)
  FROM lote_abate l JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
 WHERE l.data IS NOT NULL AND o.id_linha_producao IS NOT NULL
 GROUP BY l.data, o.id_linha_producao
--;;
INSERT INTO resumo_dia_carcaca (data, id_linha_producao, id_tipificacao_gado, id_tipificacao_gado_b, id_classificacao_pesagem, lado_a_pesado, lado_b_pesado, quantidade)
SELECT l.data, o.id_linha_producao, COALESCE(c.id_tipificacao_gado, -1), COALESCE(c.id_tipificacao_gado_b, -1),
         COALESCE(c.id_classificacao_pesagem, -1),
         CASE WHEN COALESCE(c.peso1, 0) = 0 THEN 0 ELSE 1 END,
         CASE WHEN COALESCE(c.peso2, 0) = 0 THEN 0 ELSE 1 END, COUNT(*)
  FROM lote_abate l
  JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  JOIN carcaca_pesagem c ON c.id_lote_abate = l.id_lote_abate
 WHERE l.data IS NOT NULL AND o.id_linha_producao IS NOT NULL
 GROUP BY 1, 2, 3, 4, 5, 6, 7
