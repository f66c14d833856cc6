-- Stored routines of the plant database on PostgreSQL. Replaced as a whole on every upgrade.
CREATE OR REPLACE FUNCTION telum.sysdate() RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$ SELECT localtimestamp(0) $$;
--;;
CREATE OR REPLACE FUNCTION telum.hora_texto(p timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT to_char(p, 'HH24:MI:SS') $$;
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
CREATE OR REPLACE FUNCTION telum.habilitar_papel(p_papel text, p_senha text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = telum, pg_temp AS $$
DECLARE
  v papel_sessao%ROWTYPE;
BEGIN
  SELECT * INTO v FROM telum.papel_sessao WHERE upper(papel) = upper(p_papel);
  IF NOT FOUND OR v.hash_senha <> encode(sha256(convert_to(v.sal || COALESCE(p_senha, ''), 'UTF8')), 'hex') THEN
    RAISE EXCEPTION 'Papel % não habilitado: senha inválida', p_papel USING ERRCODE = '28P01';
  END IF;
END $$;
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
