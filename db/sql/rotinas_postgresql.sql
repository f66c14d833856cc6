-- Stored routines of the plant database on PostgreSQL. Replaced as a whole on every upgrade.
CREATE OR REPLACE FUNCTION telum.sysdate() RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$ SELECT localtimestamp(0) $$;
--;;
CREATE OR REPLACE FUNCTION telum.hora_texto(p timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT pg_catalog.to_char(p, 'HH24:MI:SS') $$;
--;;
CREATE OR REPLACE FUNCTION telum.set_nls_parameters() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('DateStyle', 'ISO, DMY', false);
  PERFORM set_config('IntervalStyle', 'iso_8601', false);
END $$;
--;;
CREATE OR REPLACE FUNCTION telum.set_empresa(p_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('telum.empresa', COALESCE(p_empresa::text, ''), false);
END $$;
--;;
CREATE OR REPLACE FUNCTION telum.get_empresa() RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT NULLIF(current_setting('telum.empresa', true), '')::numeric::integer
$$;
--;;
CREATE OR REPLACE FUNCTION telum.mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT m.mensagem FROM telum.mensagem_erro m
                    WHERE strpos(p_mensagem, m.padrao) > 0
                    ORDER BY m.id_mensagem_erro LIMIT 1), p_mensagem)
$$;
--;;
-- The role's password is checked by the server at log-in; nothing checks it in SQL.
DROP FUNCTION IF EXISTS telum.habilitar_papel(text, text);
--;;
CREATE OR REPLACE FUNCTION telum_fis.grava_inconsistencia() RETURNS void
LANGUAGE sql AS $$
  INSERT INTO telum_fis.inconsistencia_contabilizacao
        (id_inconsistencia, codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT p.id_inconsistencia, p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
    FROM telum_fis.inconsistencia_contabil_pendente p
   WHERE p.id_inconsistencia NOT IN (SELECT id_inconsistencia FROM telum_fis.inconsistencia_contabilizacao)
$$;
--;;
CREATE OR REPLACE FUNCTION telum_fis.zera_inconsistencia() RETURNS void
LANGUAGE sql AS $$ DELETE FROM telum_fis.inconsistencia_contabil_pendente $$;
--;;
CREATE OR REPLACE FUNCTION telum_pec.quantidade_animais_lote(p_id_lote_abate numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(quantidade), 0)::numeric FROM telum_pec.lote_abate_curral
   WHERE id_lote_abate = p_id_lote_abate
$$;
--;;
CREATE OR REPLACE FUNCTION telum_ven.setar_data_utilizacao(p_id_layout_exp numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE telum_ven.layout_exp SET data_utilizacao = current_date WHERE id_layout_exp = p_id_layout_exp
$$;
--;;
CREATE OR REPLACE FUNCTION telum_mat.inserir_log_ecotrace(
    p_id_integracao_recurso numeric, p_datahora text, p_identificador text, p_chave numeric,
    p_situacao text, p_json_envio text, p_json_retorno text, p_mensagem_retorno text) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO telum_mat.integracao_log (id_integracao_log, id_integracao_recurso, datahora,
         identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno, data_registro)
  VALUES (nextval('telum_mat.sq_integracao_log'), p_id_integracao_recurso, p_datahora,
          p_identificador, p_chave, p_situacao, p_json_envio, p_json_retorno, p_mensagem_retorno,
          localtimestamp(0))
$$;

--;;
-- Oracle's TO_CHAR, RPAD and NVL. The session's search path names pg_catalog last, so that these
-- take the place of PostgreSQL's own to_char and rpad, which give other results. The format
-- elements are the rows of telum.formato_oracle, filled from the program's table.
CREATE OR REPLACE FUNCTION telum.tokens_formato_oracle(p_modelo text, p_formato text)
RETURNS TABLE (tipo text, argumento text, elemento text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  i int := 1;
  n int := length(p_formato);
  fim int;
  e record;
BEGIN
  WHILE i <= n LOOP
    IF p_modelo = 'data' AND substr(p_formato, i, 1) = '"' THEN
      fim := strpos(substr(p_formato, i + 1), '"');
      IF fim = 0 THEN fim := n - i + 1; END IF;
      tipo := 'literal'; argumento := substr(p_formato, i + 1, fim - 1); elemento := NULL;
      RETURN NEXT;
      i := i + fim + 1;
      CONTINUE;
    END IF;
    SELECT f.tipo, f.argumento, f.elemento INTO e FROM telum.formato_oracle f
     WHERE f.modelo = p_modelo AND upper(substr(p_formato, i, length(f.elemento))) = f.elemento
     ORDER BY length(f.elemento) DESC LIMIT 1;
    IF FOUND THEN
      tipo := e.tipo; argumento := e.argumento; elemento := e.elemento;
      RETURN NEXT;
      i := i + length(e.elemento);
    ELSIF p_modelo = 'data' AND substr(p_formato, i, 1) !~ '[[:alnum:]]' THEN
      tipo := 'literal'; argumento := substr(p_formato, i, 1); elemento := NULL;
      RETURN NEXT;
      i := i + 1;
    ELSIF p_modelo = 'data' THEN
      RAISE EXCEPTION 'ORA-01821: date format not recognized';
    ELSE
      RAISE EXCEPTION 'ORA-01481: invalid number format model';
    END IF;
  END LOOP;
END $$;
--;;
CREATE OR REPLACE FUNCTION telum.formatar_numero_oracle(p numeric, p_formato text, p_nls text)
RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
  dc text := '.';
  gc text := ',';
  m text[];
  fm boolean := false;
  apos boolean := false;
  largura int := 1;
  t record;
  tipos text[] := '{}';
  args text[] := '{}';
  ni int := 0;
  nf int := 0;
  txt text;
  inteiros text;
  fracao text;
  inicio int;
  k int := 0;
  ultima int;
  j int;
  posi int := 0;
  pf int := 0;
  d int;
  res text := '';
  brancos int;
BEGIN
  IF p IS NULL OR p_formato IS NULL OR p_formato = '' THEN RETURN NULL; END IF;
  IF p_nls IS NOT NULL AND btrim(p_nls) <> '' THEN
    m := regexp_match(p_nls, '^\s*NLS_NUMERIC_CHARACTERS\s*=\s*''?(.)(.)''?\s*$', 'i');
    IF m IS NULL THEN
      RAISE EXCEPTION 'ORA-12702: invalid NLS parameter string used in SQL function';
    END IF;
    dc := m[1]; gc := m[2];
  END IF;
  FOR t IN SELECT * FROM telum.tokens_formato_oracle('numero', p_formato) LOOP
    IF t.tipo = 'modo' THEN fm := true; CONTINUE; END IF;
    IF t.tipo = 'decimal' THEN
      IF apos THEN RAISE EXCEPTION 'ORA-01481: invalid number format model'; END IF;
      apos := true;
    ELSIF t.tipo = 'grupo' AND apos THEN
      RAISE EXCEPTION 'ORA-01481: invalid number format model';
    END IF;
    largura := largura + length(t.elemento);
    tipos := tipos || t.tipo;
    args := args || t.argumento;
    IF t.tipo IN ('digito', 'zero') THEN
      IF apos THEN nf := nf + 1; ELSE ni := ni + 1; END IF;
    END IF;
  END LOOP;
  txt := round(abs(p), nf)::text;
  inteiros := ltrim(split_part(txt, '.', 1), '0');
  fracao := pg_catalog.rpad(split_part(txt, '.', 2), nf, '0');
  IF length(inteiros) > ni THEN RETURN repeat('#', largura); END IF;
  -- Leading positions are blank up to the first digit or the first 0 of the model.
  inicio := ni - length(inteiros);
  FOR j IN 1 .. coalesce(array_length(tipos, 1), 0) LOOP
    EXIT WHEN tipos[j] = 'decimal';
    IF tipos[j] = 'zero' THEN inicio := least(inicio, k); EXIT; END IF;
    IF tipos[j] = 'digito' THEN k := k + 1; END IF;
  END LOOP;
  IF inteiros = '' AND nf = 0 AND inicio >= ni AND ni > 0 THEN inicio := ni - 1; END IF;
  -- FM drops the trailing zeros that 9 positions after the decimal would show.
  ultima := nf;
  IF fm THEN
    j := nf;
    FOR q IN REVERSE coalesce(array_length(tipos, 1), 0) .. 1 LOOP
      EXIT WHEN j < 1;
      CONTINUE WHEN tipos[q] NOT IN ('digito', 'zero');
      EXIT WHEN tipos[q] <> 'digito' OR substr(fracao, j, 1) <> '0';
      ultima := j - 1;
      j := j - 1;
    END LOOP;
  END IF;
  apos := false;
  FOR q IN 1 .. coalesce(array_length(tipos, 1), 0) LOOP
    IF tipos[q] = 'decimal' THEN
      apos := true;
      res := res || CASE WHEN args[q] = 'nls' THEN dc ELSE '.' END;
    ELSIF tipos[q] = 'grupo' THEN
      res := res || CASE WHEN posi > inicio THEN CASE WHEN args[q] = 'nls' THEN gc ELSE ',' END ELSE ' ' END;
    ELSIF apos THEN
      IF pf < ultima THEN res := res || substr(fracao, pf + 1, 1); END IF;
      pf := pf + 1;
    ELSE
      d := posi - (ni - length(inteiros));
      res := res || CASE WHEN posi < inicio THEN ' ' WHEN d >= 0 THEN substr(inteiros, d + 1, 1) ELSE '0' END;
      posi := posi + 1;
    END IF;
  END LOOP;
  brancos := length(res) - length(ltrim(res, ' '));
  res := repeat(' ', brancos)
         || CASE WHEN p < 0 AND (inteiros <> '' OR fracao ~ '[1-9]') THEN '-' ELSE ' ' END
         || substr(res, brancos + 1);
  IF fm THEN
    res := btrim(res, ' ');
    IF res !~ '[0-9]' THEN res := '0' || res; END IF;
  END IF;
  RETURN res;
END $$;
--;;
CREATE OR REPLACE FUNCTION telum.formatar_data_oracle(p timestamp, p_formato text)
RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
  fm boolean := false;
  t record;
  r text := '';
  h int;
  v int;
BEGIN
  IF p IS NULL OR p_formato IS NULL OR p_formato = '' THEN RETURN NULL; END IF;
  h := extract(hour FROM p)::int;
  FOR t IN SELECT * FROM telum.tokens_formato_oracle('data', p_formato) LOOP
    IF t.tipo = 'literal' THEN r := r || t.argumento; CONTINUE; END IF;
    IF t.tipo = 'modo' THEN fm := NOT fm; CONTINUE; END IF;
    v := CASE t.tipo
           WHEN 'ano' THEN extract(year FROM p)::int
           WHEN 'ano2' THEN extract(year FROM p)::int % 100
           WHEN 'mes' THEN extract(month FROM p)::int
           WHEN 'dia' THEN extract(day FROM p)::int
           WHEN 'hora' THEN h
           WHEN 'hora12' THEN CASE WHEN h % 12 = 0 THEN 12 ELSE h % 12 END
           WHEN 'minuto' THEN extract(minute FROM p)::int
           WHEN 'segundo' THEN floor(extract(second FROM p))::int
         END;
    r := r || CASE WHEN fm THEN v::text
                   ELSE repeat('0', greatest(t.argumento::int - length(v::text), 0)) || v::text END;
  END LOOP;
  RETURN r;
END $$;
--;;
CREATE OR REPLACE FUNCTION telum.to_char(p numeric, f text, nls text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT telum.formatar_numero_oracle(p, f, nls) $$;
--;;
CREATE OR REPLACE FUNCTION telum.to_char(p double precision, f text, nls text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT telum.formatar_numero_oracle(p::numeric, f, nls) $$;
--;;
CREATE OR REPLACE FUNCTION telum.to_char(p numeric, f text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT telum.formatar_numero_oracle(p, f, NULL) $$;
--;;
CREATE OR REPLACE FUNCTION telum.to_char(p integer, f text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT telum.formatar_numero_oracle(p::numeric, f, NULL) $$;
--;;
CREATE OR REPLACE FUNCTION telum.to_char(p bigint, f text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT telum.formatar_numero_oracle(p::numeric, f, NULL) $$;
--;;
CREATE OR REPLACE FUNCTION telum.to_char(p real, f text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT telum.formatar_numero_oracle(p::numeric, f, NULL) $$;
--;;
CREATE OR REPLACE FUNCTION telum.to_char(p double precision, f text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT telum.formatar_numero_oracle(p::numeric, f, NULL) $$;
--;;
CREATE OR REPLACE FUNCTION telum.to_char(p timestamp, f text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT telum.formatar_data_oracle(p, f) $$;
--;;
CREATE OR REPLACE FUNCTION telum.to_char(p timestamptz, f text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT telum.formatar_data_oracle(p::timestamp, f) $$;
--;;
CREATE OR REPLACE FUNCTION telum.to_char(p date, f text) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT telum.formatar_data_oracle(p::timestamp, f) $$;
--;;
CREATE OR REPLACE FUNCTION telum.rpad(p text, n integer, preenchimento text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p IS NULL OR p = '' OR n < 1 OR preenchimento IS NULL OR preenchimento = ''
              THEN NULL ELSE pg_catalog.rpad(p, n, preenchimento) END
$$;
--;;
CREATE OR REPLACE FUNCTION telum.rpad(p text, n integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT telum.rpad(p, n, ' ') $$;
--;;
CREATE OR REPLACE FUNCTION telum.nvl(a anycompatible, b anycompatible) RETURNS anycompatible
LANGUAGE sql IMMUTABLE AS $$ SELECT COALESCE(a, b) $$;
