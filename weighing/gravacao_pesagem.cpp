// Recording a confirmed weight as the next side, and the scale log of the recording.
#include "controlador_pesagem.h"
#include "erros.h"
#include "funcoes.h"
#include "interface_usuario.h"
#include "transacao.h"

namespace pesagem {

namespace {
const QString kTitulo = QStringLiteral("Pesagem Abate");
const QString kSequenciaCarcaca = QStringLiteral("TELUM_PEC.SQ_CARCACA_PESAGEM");
}  // namespace

void ControladorPesagemAbate::sairGravacao(bool congelou) {
    TimerProximaSequencia.start();
    if (congelou) gridPrincipalCongelado = false;
    emit estadoMudou();
}

void ControladorPesagemAbate::gravarPesagem() {
    TimerProximaSequencia.stop();
    pausa_leitura = true;
    if (Q_ProxRegistroAbate.IsEmpty()) {
        exibirMensagem(true, "Classificação não encontrada!");
        return sairGravacao(false);
    }
    const qint64 sequencia = Q_ProxRegistroAbate.asInteger("SEQUENCIA_ABATE");
    if (balanca.parametroPeriferico.terminalDIF == 1) {
        exibirMensagem(true, "Terminal Utilizado para pesagem DIF!");
        return sairGravacao(false);
    }
    gridPrincipalCongelado = true;
    try {
        const QString banda = Q_ProxRegistroAbate.asString("BANDA");
        double idCarcaca = 0;
        if (!gravarLinha(banda == "A" ? 1 : 2, idCarcaca)) return;
        gravarLogBalanca(stringbalancaLog, idCarcaca, 1);

        db::TQuery vinculo(db_, "qryVinculoRegistro",
                           "SELECT COUNT(*) AS n FROM registro_abate"
                           " WHERE id_carcaca_pesagem = :id AND data_abate = :data_abate");
        vinculo.setParam("id", idCarcaca);
        vinculo.setParam("data_abate", vDataAbate);
        vinculo.Open();
        if (vinculo.asInteger("n") == 0) {
            ui_.mensagem(kTitulo, "Atenção! Problemas ao relacionar o peso com a sequencia do abate!",
                         TipoMensagem::Erro);
            retirarLado(idCarcaca, banda);
            return sairGravacao(true);
        }
        stringbalanca.clear();
        stringbalancaLog.clear();
        pausa_leitura = false;
        vIgnorarInteracoesBufferBalanca = 0;
        sinalizarOk();
        vConfirmouPesagem = true;
        const QString lote = Q_ProxRegistroAbate.asString("NUMERO_LOTE");
        Q_ProxRegistroAbate.Open();
        abrirGridPrincipal();
        gridPrincipalCongelado = false;
        TimerProximaSequencia.start();
        balanca.ComPort.limparBuffers();
        if (balanca.parametroPeriferico.balancaComunicacao == "I") balanca.abrirConexaoBalanca();
        emit estadoMudou();
        emit ladoGravado(lote, sequencia, banda, Peso_Gravar, qint64(idCarcaca));
    } catch (const std::exception& e) {
        pausa_leitura = true;
        const auto* erro = dynamic_cast<const Erro*>(&e);
        ui_.mensagem(kTitulo,
                     "Atenção! Problemas ao registrar peso desta carcaça!\r" +
                         (erro ? erro->mensagem() : QString::fromUtf8(e.what())),
                     TipoMensagem::Erro);
        sinalizarErro();
        gridPrincipalCongelado = false;
        if (pesando()) btnIniciarPesagemClick();
        TimerProximaSequencia.start();
        emit estadoMudou();
    }
}

// Writes the side into the carcass weighing row and stamps the kill-sequence row, both in one
// transaction: a stamp that fails must not leave a weight that the list offers again.
bool ControladorPesagemAbate::gravarLinha(int banda, double& idCarcaca) {
    const db::TQuery& lado = Q_ProxRegistroAbate;
    Q_GravaPesagem.setParam("ID_CARCACA_PESAGEM", lado.valor("ID_CARCACA_PESAGEM"));
    Q_GravaPesagem.Open();
    if (!Q_GravaPesagem.IsEmpty()) {
        Upd_Principal.Edit();
    } else {
        Upd_Principal.Append();
        Upd_Principal.setCampo("ID_CARCACA_PESAGEM", proximoSequencial(kSequenciaCarcaca));
        Upd_Principal.setCampo("ID_LOTE_ABATE", Q_LoteAbate.IsEmpty() ? QVariant() : Q_LoteAbate.valor("ID_LOTE_ABATE"));
        Upd_Principal.setCampo("IMPRESSO", 0);
        Upd_Principal.setCampo("ID_ESPECIE_GADO", lado.valor("ID_ESPECIE_GADO"));
        Upd_Principal.setCampo("ID_IDADE", lado.valor("ID_IDADE"));
        Upd_Principal.setCampo("ID_TIPIFICACAO_CARCACA", lado.valor("ID_TIPIFICACAO_CARCACA"));
        Upd_Principal.setCampo("NOME_TERMINAL", vNomeTerminal);
        Upd_Principal.setCampo("TARA", vTara);
        for (const char* c : {"Número Carcaça1", "Número Carcaça2", "Peso", "PESO2", "SEQUENCIA1", "SEQUENCIA2"})
            Upd_Principal.setCampo(c, 0);
        Upd_Principal.setCampo("LOCAL_PESAGEM_DIF", "B");
    }
    Q_TotalCarcaca.setParam("id_lote_abate", Q_LoteAbate.IsEmpty() ? QVariant() : Q_LoteAbate.valor("ID_LOTE_ABATE"));
    Q_TotalCarcaca.Open();
    const double pesadas = Q_TotalCarcaca.IsEmpty() ? 0 : Q_TotalCarcaca.asFloat("QTDE");

    const bool ladoA = banda == 1;
    Upd_Principal.setCampo(ladoA ? "Peso" : "PESO2", Peso_Gravar);
    Upd_Principal.setCampo(ladoA ? "SEQUENCIA1" : "SEQUENCIA2", fator_gravar);
    Upd_Principal.setCampo(ladoA ? "ID_ENDERECO_ALMOXARIFADO" : "ID_ENDERECO_ALMOXARIFADO_B",
                           lado.valor("ID_ENDERECO_ALMOXARIFADO"));
    Upd_Principal.setCampo(ladoA ? "ID_QUALIDADE_CARCACA" : "ID_QUALIDADE_CARCACA_B", lado.valor("ID_QUALIDADE_CARCACA"));
    Upd_Principal.setCampo(ladoA ? "ID_TIPIFICACAO_GADO" : "ID_TIPIFICACAO_GADO_B", lado.valor("ID_TIPIFICACAO_GADO"));
    Upd_Principal.setCampo(ladoA ? "Número Carcaça1" : "Número Carcaça2", pesadas + 1);
    const double total = Upd_Principal.asFloat("Total") + Peso_Gravar;
    Upd_Principal.setCampo("Total", total);

    const double percentual = parametro("perc_desconto_acerto_preco");
    const double desconto =
        parametro("utiliza_desconto_default_preco") == 1 && percentual > 0 ? total * percentual / 100 : 0;
    Q_ClassifPeso.setParam("PESO_TOTAL", total - desconto);
    Q_ClassifPeso.setParam("ID_ESPECIE_GADO", lado.valor("ID_ESPECIE_GADO"));
    Q_ClassifPeso.setParam("CODIGO_EMPRESA", vCodigoEmpresa);
    Q_ClassifPeso.Open();
    if (Q_ClassifPeso.IsEmpty()) {
        ui_.mensagem(kTitulo, "Classificação Pesagem não cadastrada para a empresa selecionada.",
                     TipoMensagem::Erro);
        throw Abortado();
    }
    Upd_Principal.setCampo("ID_CLASSIFICACAO_PESAGEM", Q_ClassifPeso.valor("ID_CLASSIFICACAO_PESAGEM"));
    Upd_Principal.setCampo("PERCENTUAL_DESCONTO_PESO", percentual);

    if (Peso_Gravar > 0 && Peso_Gravar <= PesoMinimo) {
        sinalizarErro();
        throw Erro("Peso miníno inválido para está espécie!");
    }
    idCarcaca = db::comoNumero(Upd_Principal.campo("ID_CARCACA_PESAGEM"));
    {
        db::Transacao t(db_);
        Upd_Principal.Post();
        carimbarRegistro(idCarcaca);
        t.commit();
    }
    carregarFatorTara();
    exibirMensagem(false, "Peso Confirmado!");
    return true;
}

void ControladorPesagemAbate::carimbarRegistro(double idCarcaca) {
    const bool ladoA = Q_ProxRegistroAbate.asString("BANDA") == "A";
    db::TQuery q(db_, "qryCarimbaRegistro",
                 QString("UPDATE registro_abate SET %1 = sysdate(), id_carcaca_pesagem = :id"
                         " WHERE id_registro_abate = :id_registro_abate")
                     .arg(ladoA ? "data_pesagem_banda_a" : "data_pesagem_banda_b"));
    q.setParam("id", idCarcaca);
    q.setParam("id_registro_abate", Q_ProxRegistroAbate.valor("ID_REGISTRO_ABATE"));
    q.ExecSQL();
    if (q.linhasAfetadas() != 1) throw ErroBancoDados("Registro de abate não encontrado para carimbar a pesagem");
}

// Withdraws only the side just written: the row goes when no other side holds a weight.
void ControladorPesagemAbate::retirarLado(double idCarcaca, const QString& banda) {
    const bool ladoA = banda == "A";
    db::Transacao t(db_);
    db::TQuery limpar(db_, "qryRetiraLado",
                      QString("UPDATE carcaca_pesagem SET %1 = 0, %2 = 0 WHERE id_carcaca_pesagem = :id")
                          .arg(ladoA ? "peso1" : "peso2", ladoA ? "carcaca1" : "carcaca2"));
    limpar.setParam("id", idCarcaca);
    limpar.ExecSQL();
    db::TQuery apagar(db_, "qryApagaVazia",
                      "DELETE FROM carcaca_pesagem WHERE id_carcaca_pesagem = :id"
                      " AND COALESCE(peso1, 0) = 0 AND COALESCE(peso2, 0) = 0");
    apagar.setParam("id", idCarcaca);
    apagar.ExecSQL();
    // The side is offered again: its kill-sequence row loses the stamp of this weighing.
    db::TQuery desmarcar(db_, "qryDesmarcaRegistro",
                         QString("UPDATE registro_abate SET %1 = NULL WHERE id_registro_abate = :id_registro_abate")
                             .arg(ladoA ? "data_pesagem_banda_a" : "data_pesagem_banda_b"));
    desmarcar.setParam("id_registro_abate", Q_ProxRegistroAbate.valor("ID_REGISTRO_ABATE"));
    desmarcar.ExecSQL();
    t.commit();
}

void ControladorPesagemAbate::gravarLogBalanca(const QStringList& frames, double idCarcacaPesagem,
                                               double banda) {
    const QString sql =
        "INSERT INTO carcaca_pesagem_log_balanca"
        " (id_carcaca_pesagem_log_balanca, id_carcaca_pesagem, string_balanca, banda)"
        " VALUES (:p_id_carcaca_pesagem_log_balanca, :p_id_carcaca_pesagem, :p_log, :p_banda)";
    // Appends to the row of the key, and inserts it when there is none (the usual case, since
    // every call takes a fresh key).
    auto executar = [&](double chave, const QString& log) {
        db::Transacao t(db_);
        db::TQuery anexar(db_, "Q_LogBalanca",
                          "UPDATE carcaca_pesagem_log_balanca SET string_balanca = string_balanca || :p_log"
                          " WHERE id_carcaca_pesagem_log_balanca = :p_id_carcaca_pesagem_log_balanca");
        anexar.setParam("p_log", log);
        anexar.setParam("p_id_carcaca_pesagem_log_balanca", chave);
        anexar.ExecSQL();
        if (anexar.linhasAfetadas() == 0) {
            db::TQuery Q_LogBalanca(db_, "Q_LogBalanca", sql);
            Q_LogBalanca.setParam("p_id_carcaca_pesagem_log_balanca", chave);
            Q_LogBalanca.setParam("p_id_carcaca_pesagem", idCarcacaPesagem);
            Q_LogBalanca.setParam("p_banda", banda);
            Q_LogBalanca.setParam("p_log", log);
            Q_LogBalanca.ExecSQL();
        }
        t.commit();
    };
    try {
        const double chave = proximoSequencial("telum_pec.sq_carcaca_pesagem_log_balanca");
        QString log;
        int copiadas = 0;
        for (int i = frames.size() - 1; i >= 0 && copiadas < 50; --i, ++copiadas) log += frames[i] + "\n";
        if (copiadas == 0) return;
        executar(chave, log);
    } catch (const std::exception& e) {
        // A failed log write is itself logged, in a row of its own.
        const auto* erro = dynamic_cast<const Erro*>(&e);
        executar(proximoSequencial("telum_pec.sq_carcaca_pesagem_log_balanca"),
                 erro ? erro->mensagem() : QString::fromUtf8(e.what()));
    }
}

}  // namespace pesagem
