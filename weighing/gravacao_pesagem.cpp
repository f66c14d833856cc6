// Recording a confirmed weight as the next side, and the scale log of the recording.
#include "backend.h"
#include "controlador_pesagem.h"
#include "erro.h"
#include "erros.h"
#include "etiquetas_estacao.h"
#include "funcoes.h"
#include "guarda.h"
#include "interface_usuario.h"
#include "log_balanca.h"
#include "transacao.h"

namespace pesagem {

namespace {
const char* const kTitulo = QT_TRANSLATE_NOOP("pesagem::ControladorPesagemAbate", "Pesagem Abate");
const QString kSequenciaCarcaca = QStringLiteral("TELUM_PEC.SQ_CARCACA_PESAGEM");

// No weight class for the total: the box is shown once the transaction is rolled back, so that
// no other station waits on this one's locks while the operator reads it.
class SemClassificacao : public Abortado {};
// Another station recorded the side between the list's reading and this recording.
class LadoJaPesado : public Erro {
public:
    using Erro::Erro;
};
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
        exibirMensagem(true, tr("Classificação não encontrada!"));
        return sairGravacao(false);
    }
    if (balanca.parametroPeriferico.terminalDIF == 1) {
        exibirMensagem(true, tr("Terminal Utilizado para pesagem DIF!"));
        return sairGravacao(false);
    }
    gridPrincipalCongelado = true;
    double idCarcaca = 0;
    bool gravou = false;  // committed: whatever fails afterwards, the side is stored
    bool etiquetou = false;
    try {
        bool vinculado = false;
        try {
            vinculado = gravarLinha(idCarcaca);
        } catch (const LadoJaPesado& e) {
            if (regravando_) throw;  // refused twice: fails as any recording does
            return regravarNoProximoLado(e.mensagem());
        }
        if (!vinculado) {
            ui_.mensagem(tr(kTitulo),
                         tr("Atenção! Problemas ao relacionar o peso com a sequencia do abate!"),
                         TipoMensagem::Erro);
            return sairGravacao(true);
        }
        gravou = true;
        // The side recorded: the list's first, or a side after it that took its place.
        const QString banda = Q_ProxRegistroAbate.asString("BANDA");
        const qint64 sequencia = Q_ProxRegistroAbate.asInteger("SEQUENCIA_ABATE");
        // Stored and committed: a label that fails is reported once the screen moved on.
        const QString cracha = Q_ProxRegistroAbate.asString("CRACHA");
        const QString falhaEtiqueta = imprimirEtiquetasLado(idCarcaca, banda, cracha, sequencia);
        etiquetou = true;
        stringbalanca.clear();
        stringbalancaLog.clear();
        pausa_leitura = encerrando_;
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
        ultimoLado = LadoPesado{idCarcaca, banda, sequencia, lote, cracha};
        emit ladoGravado(lote, sequencia, banda, Peso_Gravar, qint64(idCarcaca));
        if (!falhaEtiqueta.isEmpty()) etiquetaFalhou(banda, sequencia, falhaEtiqueta);
    } catch (const ConexaoPerdida&) {
        // Weighing goes on; once the connection is back the operator is told what was stored.
        gravacaoInterrompida(idCarcaca, gravou, etiquetou);
    } catch (const std::exception& e) {
        pausa_leitura = true;
        ui_.mensagem(
            tr(kTitulo),
            tr("Atenção! Problemas ao registrar peso desta carcaça!") + "\r" + mensagemDe(e),
            TipoMensagem::Erro);
        sinalizarErro();
        gridPrincipalCongelado = false;
        if (pesando()) btnIniciarPesagemClick();
        TimerProximaSequencia.start();
        emit estadoMudou();
    }
}

// The carcass on the scale is the list's next side now: the list is read again and the weight
// recorded on the side first in it, once, deducted with that side's factor and tare (its lot's
// assessor, its sex, its species group) and checked against its minimum.
void ControladorPesagemAbate::regravarNoProximoLado(const QString& recusa) {
    carregarProximaCarcaca();
    if (brutoGravar_ > 0 && !Q_ProxRegistroAbate.IsEmpty()) {
        Peso_Gravar = pesoLiquido(brutoGravar_);
        mostrarPeso(Peso_Gravar);
    }
    if (!Q_ProxRegistroAbate.IsEmpty())
        exibirMensagem(false, recusa + " " +
                                  tr("O peso vai para o lado %1 da sequência %2.")
                                      .arg(Q_ProxRegistroAbate.asString("BANDA"),
                                           Q_ProxRegistroAbate.asString("SEQUENCIA_ABATE")));
    regravando_ = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{regravando_};
    gravarPesagem();
}

// Writes the side into the carcass weighing row, stamps the kill-sequence row, writes the scale
// log, queues the weight report and checks the link, all in one transaction: a recording is
// stored and reported whole or not at all, and a link that does not hold withdraws exactly what
// this recording wrote. Returns false then.
bool ControladorPesagemAbate::gravarLinha(double& idCarcaca) {
    try {
        db::Transacao t(db_);
        prepararLinha();
        const int banda = Q_ProxRegistroAbate.asString("BANDA") == "A" ? 1 : 2;
        idCarcaca = db::comoNumero(Upd_Principal.campo("ID_CARCACA_PESAGEM"));
        Upd_Principal.Post();
        carimbarRegistro(idCarcaca);
        gravarLogBalanca(stringbalancaLog, idCarcaca, banda);  // 2 for side B, as the report
        if (!registroVinculado(idCarcaca)) return false;
        ecoTrace.atualizarPeso(Q_LoteAbate, vDataAbate, Q_ProxRegistroAbate.asString("BANDA"),
                               Q_ProxRegistroAbate.asInteger("SEQUENCIA_ABATE"), Peso_Gravar,
                               idCarcaca);
        t.commit();
        ecoTrace.acordar();
    } catch (const SemClassificacao&) {
        ui_.mensagem(tr(kTitulo),
                     tr("Classificação Pesagem não cadastrada para a empresa selecionada."),
                     TipoMensagem::Erro);
        throw Abortado();
    }
    // The factor and tare follow the next side when the list is read again.
    exibirMensagem(false, tr("Peso Confirmado!"));
    return true;
}

// The list's next side when its weight is deducted, tared and checked as the current one's
// (same lot, species group, sex and minimum): the carcass on the scale may be recorded on it
// without reading the list again. -1 when there is none.
int ControladorPesagemAbate::proximoLadoEquivalente() {
    db::TQuery& lista = Q_ProxRegistroAbate;
    const int atual = lista.RecNo() - 1;
    if (atual + 1 >= lista.RecordCount()) return -1;
    static const char* const campos[] = {"ID_LOTE_ABATE", "ID_GRUPO_ESPECIE", "SEXO",
                                         "PESO_MINIMO"};
    QVariantList deste;
    for (const char* c : campos) deste << lista.valor(c);
    lista.moverPara(atual + 1);
    bool igual = true;
    for (int i = 0; i < int(std::size(campos)); ++i)
        igual = igual && lista.valor(campos[i]) == deste[i];
    lista.moverPara(atual);
    return igual ? atual + 1 : -1;
}

// Locks the kill-sequence row of the side to record and returns its carcass key. A side another
// station recorded, or is recording now, gives way to the list's next side when that one is
// weighed alike, so that stations weighing one day do not wait on each other's recordings;
// otherwise the station waits for the lock and, the side taken, reads the list again.
QVariant ControladorPesagemAbate::bloquearLado() {
    db::TQuery& lado = Q_ProxRegistroAbate;
    const db::Backend& b = db_.backend();
    for (;;) {
        const bool ladoA = lado.asString("BANDA") == "A";
        const int proximo = proximoLadoEquivalente();
        const QString sql =
            "SELECT id_carcaca_pesagem, data_pesagem_banda_a, data_pesagem_banda_b"
            " FROM registro_abate WHERE id_registro_abate = :id";
        db::TQuery registro(db_, proximo < 0 ? "qryBloqueiaRegistro" : "qryBloqueiaRegistroLivre",
                            sql + (proximo < 0 ? b.bloqueioLinhas() : b.bloqueioLinhasLivres()));
        registro.setParam("id", lado.valor("ID_REGISTRO_ABATE"));
        registro.Open();
        if (!registro.IsEmpty() &&
            registro.isNull(ladoA ? "data_pesagem_banda_a" : "data_pesagem_banda_b"))
            return registro.valor("id_carcaca_pesagem");
        if (proximo >= 0 &&
            (!registro.IsEmpty() || registroExiste(lado.valor("ID_REGISTRO_ABATE")))) {
            lado.moverPara(proximo);
            continue;
        }
        if (registro.IsEmpty())
            throw Erro(tr("Registro de abate da sequência %1 não encontrado; nada foi gravado.")
                           .arg(lado.asString("SEQUENCIA_ABATE")));
        throw LadoJaPesado(
            tr("O lado %1 da sequência %2 já foi pesado em outra estação; nada foi gravado.")
                .arg(lado.asString("BANDA"), lado.asString("SEQUENCIA_ABATE")));
    }
}

// Read without a lock, so it does not wait on another station's recording.
bool ControladorPesagemAbate::registroExiste(const QVariant& idRegistro) {
    db::TQuery q(db_, "qryExisteRegistro",
                 "SELECT 1 AS n FROM registro_abate WHERE id_registro_abate = :id");
    q.setParam("id", idRegistro);
    q.Open();
    return !q.IsEmpty();
}

// Inside the recording's transaction: the kill-sequence row and the lot are locked first, so the
// side's state and the lot's count are read as no other station can change them before commit.
void ControladorPesagemAbate::prepararLinha() {
    const QVariant idCarcacaRegistro = bloquearLado();
    const db::TQuery& lado = Q_ProxRegistroAbate;
    const bool ladoA = lado.asString("BANDA") == "A";
    const QString bloqueio = db_.backend().bloqueioLinhas();

    Q_GravaPesagem.setParam("ID_CARCACA_PESAGEM", idCarcacaRegistro);
    Q_GravaPesagem.Open();
    const QVariant loteAtual =
        Q_LoteAbate.IsEmpty() ? QVariant() : Q_LoteAbate.valor("ID_LOTE_ABATE");
    if (!Q_GravaPesagem.IsEmpty()) {
        Upd_Principal.Edit();
    } else {
        Upd_Principal.Append();
        Upd_Principal.setCampo("ID_CARCACA_PESAGEM", proximoSequencial(kSequenciaCarcaca));
        Upd_Principal.setCampo("ID_LOTE_ABATE", loteAtual);
        Upd_Principal.setCampo("IMPRESSO", 0);
        Upd_Principal.setCampo("ID_ESPECIE_GADO", lado.valor("ID_ESPECIE_GADO"));
        Upd_Principal.setCampo("ID_IDADE", lado.valor("ID_IDADE"));
        Upd_Principal.setCampo("ID_TIPIFICACAO_CARCACA", lado.valor("ID_TIPIFICACAO_CARCACA"));
        Upd_Principal.setCampo("NOME_TERMINAL", vNomeTerminal);
        Upd_Principal.setCampo("TARA", vTara);
        for (const char* c :
             {"Número Carcaça1", "Número Carcaça2", "Peso", "PESO2", "SEQUENCIA1", "SEQUENCIA2"})
            Upd_Principal.setCampo(c, 0);
        Upd_Principal.setCampo("LOCAL_PESAGEM_DIF", "B");
    }
    if (!loteAtual.isNull()) {
        db::TQuery lote(
            db_, "qryBloqueiaLote",
            "SELECT id_lote_abate FROM lote_abate WHERE id_lote_abate = :id" + bloqueio);
        lote.setParam("id", loteAtual);
        lote.Open();
    }
    Q_TotalCarcaca.setParam("id_lote_abate", loteAtual);
    Q_TotalCarcaca.Open();
    const double pesadas = Q_TotalCarcaca.IsEmpty() ? 0 : Q_TotalCarcaca.asFloat("QTDE");

    Upd_Principal.setCampo(ladoA ? "Peso" : "PESO2", Peso_Gravar);
    Upd_Principal.setCampo(ladoA ? "SEQUENCIA1" : "SEQUENCIA2", fator_gravar);
    Upd_Principal.setCampo(ladoA ? "ID_ENDERECO_ALMOXARIFADO" : "ID_ENDERECO_ALMOXARIFADO_B",
                           lado.valor("ID_ENDERECO_ALMOXARIFADO"));
    Upd_Principal.setCampo(ladoA ? "ID_QUALIDADE_CARCACA" : "ID_QUALIDADE_CARCACA_B",
                           lado.valor("ID_QUALIDADE_CARCACA"));
    Upd_Principal.setCampo(ladoA ? "ID_TIPIFICACAO_GADO" : "ID_TIPIFICACAO_GADO_B",
                           lado.valor("ID_TIPIFICACAO_GADO"));
    Upd_Principal.setCampo(ladoA ? "Número Carcaça1" : "Número Carcaça2", pesadas + 1);
    const double total = Upd_Principal.asFloat("Total") + Peso_Gravar;
    Upd_Principal.setCampo("Total", total);

    const double percentual = parametro("perc_desconto_acerto_preco");
    const double desconto = parametro("utiliza_desconto_default_preco") == 1 && percentual > 0
                                ? total * percentual / 100
                                : 0;
    Q_ClassifPeso.setParam("PESO_TOTAL", total - desconto);
    Q_ClassifPeso.setParam("ID_ESPECIE_GADO", lado.valor("ID_ESPECIE_GADO"));
    Q_ClassifPeso.setParam("CODIGO_EMPRESA", vCodigoEmpresa);
    Q_ClassifPeso.Open();
    if (Q_ClassifPeso.IsEmpty()) throw SemClassificacao();
    Upd_Principal.setCampo("ID_CLASSIFICACAO_PESAGEM",
                           Q_ClassifPeso.valor("ID_CLASSIFICACAO_PESAGEM"));
    Upd_Principal.setCampo("PERCENTUAL_DESCONTO_PESO", percentual);

    if (Peso_Gravar > 0 && Peso_Gravar <= PesoMinimo) {
        sinalizarErro();
        throw Erro(tr("Peso miníno inválido para está espécie!"));
    }
}

// Stamps only a side still waiting: a side another station recorded meanwhile fails the recording.
void ControladorPesagemAbate::carimbarRegistro(double idCarcaca) {
    const QString data = Q_ProxRegistroAbate.asString("BANDA") == "A" ? "data_pesagem_banda_a"
                                                                      : "data_pesagem_banda_b";
    db::TQuery q(db_, "qryCarimbaRegistro",
                 QString("UPDATE registro_abate SET %1 = sysdate(), id_carcaca_pesagem = :id"
                         " WHERE id_registro_abate = :id_registro_abate AND %1 IS NULL")
                     .arg(data));
    q.setParam("id", idCarcaca);
    q.setParam("id_registro_abate", Q_ProxRegistroAbate.valor("ID_REGISTRO_ABATE"));
    q.ExecSQL();
    if (q.linhasAfetadas() != 1)
        throw ErroBancoDados(
            tr("Registro de abate não encontrado ou já pesado; nada foi gravado."));
}

bool ControladorPesagemAbate::registroVinculado(double idCarcaca) {
    db::TQuery vinculo(db_, "qryVinculoRegistro",
                       "SELECT COUNT(*) AS n FROM registro_abate"
                       " WHERE id_carcaca_pesagem = :id AND data_abate = :data_abate");
    vinculo.setParam("id", idCarcaca);
    vinculo.setParam("data_abate", vDataAbate);
    vinculo.Open();
    return vinculo.asInteger("n") > 0;
}

// Runs inside the recording's transaction. A write that fails is undone to a savepoint and the
// failure itself is logged in a row of its own; a failure of that goes to the recording.
void ControladorPesagemAbate::gravarLogBalanca(const QStringList& frames, double idCarcacaPesagem,
                                               double banda) {
    // Appends to the row of the key, or inserts it: one statement, one round trip. Every call
    // takes a fresh key, so in practice it inserts.
    auto executar = [&](double chave, const QString& log) {
        db::TQuery q(
            db_, "Q_LogBalanca",
            "INSERT INTO carcaca_pesagem_log_balanca"
            " (id_carcaca_pesagem_log_balanca, id_carcaca_pesagem, string_balanca, banda)"
            " VALUES (:p_id_carcaca_pesagem_log_balanca, :p_id_carcaca_pesagem, :p_log, :p_banda)"
            " ON CONFLICT (id_carcaca_pesagem_log_balanca) DO UPDATE SET string_balanca ="
            " carcaca_pesagem_log_balanca.string_balanca || excluded.string_balanca");
        q.setParam("p_id_carcaca_pesagem_log_balanca", chave);
        q.setParam("p_id_carcaca_pesagem", idCarcacaPesagem);
        q.setParam("p_banda", banda);
        q.setParam("p_log", log);
        q.ExecSQL();
    };
    db::PontoSalvamento ponto(db_, "log_balanca");
    try {
        const double chave = proximoSequencial("telum_pec.sq_carcaca_pesagem_log_balanca");
        const QString log = textoLogBalanca(frames);
        if (!log.isEmpty()) executar(chave, log);
        ponto.liberar();
    } catch (const std::exception& e) {
        ponto.desfazer();
        executar(proximoSequencial("telum_pec.sq_carcaca_pesagem_log_balanca"), mensagemDe(e));
    }
}

}  // namespace pesagem
