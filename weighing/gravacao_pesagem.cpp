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
    if (pesando()) fase_ = Fase::EsperandoVazia;
    timerProximaSequencia_.start();
    if (congelou) gridPrincipalCongelado_ = false;
    emit estadoMudou();
}

LadoEspera ControladorPesagemAbate::ladoAtual() const {
    const db::TQuery& lista = consultas_.Q_ProxRegistroAbate;
    if (!lista.Active() || lista.IsEmpty()) return {};
    return {lista.RecNo() - 1, lista.asString("BANDA"), lista.asInteger("SEQUENCIA_ABATE")};
}

// Records the weight on the side, or on the list's next side weighed alike when another station
// holds or took it. The list's row of the side is where its columns are read from.
void ControladorPesagemAbate::gravar(const LadoEspera& lado, const PesoConfirmado& peso) {
    timerProximaSequencia_.stop();
    pausa_leitura = true;
    if (pesando()) fase_ = Fase::Gravando;
    if (lado.existe() && lado.linha < consultas_.Q_ProxRegistroAbate.RecordCount())
        consultas_.Q_ProxRegistroAbate.moverPara(lado.linha);
    if (!lado.existe() || consultas_.Q_ProxRegistroAbate.IsEmpty()) {
        exibirMensagem(true, tr("Classificação não encontrada!"));
        return sairGravacao(false);
    }
    if (balanca_.parametros().terminalDIF == 1) {
        exibirMensagem(true, tr("Terminal Utilizado para pesagem DIF!"));
        return sairGravacao(false);
    }
    gridPrincipalCongelado_ = true;
    double idCarcaca = 0;
    bool gravou = false;  // committed: whatever fails afterwards, the side is stored
    bool etiquetou = false;
    try {
        bool vinculado = false;
        try {
            vinculado = gravarLinha(peso, idCarcaca);
        } catch (const LadoJaPesado& e) {
            if (regravando_) throw;  // refused twice: fails as any recording does
            return regravarNoProximoLado(e.mensagem(), peso);
        }
        if (!vinculado) {
            ui_.mensagem(tr(kTitulo),
                         tr("Atenção! Problemas ao relacionar o peso com a sequencia do abate!"),
                         TipoMensagem::Erro);
            return sairGravacao(true);
        }
        gravou = true;
        // The side recorded: the list's first, or a side after it that took its place.
        const QString banda = consultas_.Q_ProxRegistroAbate.asString("BANDA");
        const qint64 sequencia = consultas_.Q_ProxRegistroAbate.asInteger("SEQUENCIA_ABATE");
        // Stored and committed: a label that fails is reported once the screen moved on.
        const QString cracha = consultas_.Q_ProxRegistroAbate.asString("CRACHA");
        const QString falhaEtiqueta = imprimirEtiquetasLado(idCarcaca, banda, cracha, sequencia);
        etiquetou = true;
        stringbalanca.clear();
        stringbalancaLog.clear();
        pausa_leitura = encerrando_;
        vIgnorarInteracoesBufferBalanca = 0;
        sinalizarOk();
        confirmouPesagem_ = true;
        const QString lote = consultas_.Q_ProxRegistroAbate.asString("NUMERO_LOTE");
        // The one reading of the list per recording: the next confirmation records on it.
        lerListaEspera();
        abrirGridPrincipal();
        if (pesando()) fase_ = Fase::EsperandoVazia;
        gridPrincipalCongelado_ = false;
        timerProximaSequencia_.start();
        balanca_.portaSerial().limparBuffers();
        if (balanca_.parametros().balancaComunicacao == "I") balanca_.abrirConexaoBalanca();
        emit estadoMudou();
        ultimoLado_ = LadoPesado{idCarcaca, banda, sequencia, lote, cracha};
        emit ladoGravado(lote, sequencia, banda, peso.liquido, qint64(idCarcaca));
        if (!falhaEtiqueta.isEmpty()) etiquetaFalhou(banda, sequencia, falhaEtiqueta);
    } catch (const ConexaoPerdida&) {
        // Weighing goes on; once the connection is back the operator is told what was stored.
        gravacaoInterrompida(idCarcaca, peso.liquido, gravou, etiquetou);
    } catch (const std::exception& e) {
        pausa_leitura = true;
        ui_.mensagem(
            tr(kTitulo),
            tr("Atenção! Problemas ao registrar peso desta carcaça!") + "\r" + mensagemDe(e),
            TipoMensagem::Erro);
        sinalizarErro();
        gridPrincipalCongelado_ = false;
        if (pesando()) btnIniciarPesagemClick();
        fase_ = Fase::Erro;
        timerProximaSequencia_.start();
        emit estadoMudou();
    }
}

// The carcass on the scale is the list's next side now: the list is read again and the weight
// recorded on the side first in it, once, deducted with that side's factor and tare (its lot's
// assessor, its sex, its species group) and checked against its minimum.
void ControladorPesagemAbate::regravarNoProximoLado(const QString& recusa, PesoConfirmado peso) {
    carregarProximaCarcaca();
    if (peso.bruto > 0 && !consultas_.Q_ProxRegistroAbate.IsEmpty()) {
        peso = pesoLiquido(peso.bruto);
        mostrarPeso(peso.liquido);
    }
    if (!consultas_.Q_ProxRegistroAbate.IsEmpty())
        exibirMensagem(false,
                       recusa + " " +
                           tr("O peso vai para o lado %1 da sequência %2.")
                               .arg(consultas_.Q_ProxRegistroAbate.asString("BANDA"),
                                    consultas_.Q_ProxRegistroAbate.asString("SEQUENCIA_ABATE")));
    regravando_ = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{regravando_};
    gravar(ladoAtual(), peso);
}

// Writes the side into the carcass weighing row, stamps the kill-sequence row, writes the scale
// log, queues the weight report and checks the link, all in one transaction: a recording is
// stored and reported whole or not at all, and a link that does not hold withdraws exactly what
// this recording wrote. Returns false then.
bool ControladorPesagemAbate::gravarLinha(const PesoConfirmado& peso, double& idCarcaca) {
    try {
        db::Transacao t(db_);
        prepararLinha(peso);
        const int banda = consultas_.Q_ProxRegistroAbate.asString("BANDA") == "A" ? 1 : 2;
        idCarcaca = db::comoNumero(consultas_.Upd_Principal.campo("ID_CARCACA_PESAGEM"));
        consultas_.Upd_Principal.Post();
        carimbarRegistro(idCarcaca);
        gravarLogBalanca(stringbalancaLog, idCarcaca, banda);  // 2 for side B, as the report
        if (!registroVinculado(idCarcaca)) return false;
        ecoTrace_.atualizarPeso(
            consultas_.Q_LoteAbate, dataAbate_, consultas_.Q_ProxRegistroAbate.asString("BANDA"),
            consultas_.Q_ProxRegistroAbate.asInteger("SEQUENCIA_ABATE"), peso.liquido, idCarcaca);
        t.commit();
        ecoTrace_.acordar();
    } catch (const SemClassificacao&) {
        ui_.mensagem(tr(kTitulo),
                     tr("Classificação Pesagem não cadastrada para a empresa selecionada."),
                     TipoMensagem::Erro);
        throw Abortado();
    }
    // The factor and tare follow the next side when the list is read again.
    anunciar(Fase::Gravando);
    return true;
}

// The list's next side when its weight is deducted, tared and checked as the current one's
// (same lot, species group, sex and minimum): the carcass on the scale may be recorded on it
// without reading the list again. -1 when there is none.
int ControladorPesagemAbate::proximoLadoEquivalente() {
    db::TQuery& lista = consultas_.Q_ProxRegistroAbate;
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
    db::TQuery& lado = consultas_.Q_ProxRegistroAbate;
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
void ControladorPesagemAbate::prepararLinha(const PesoConfirmado& peso) {
    const QVariant idCarcacaRegistro = bloquearLado();
    const db::TQuery& lado = consultas_.Q_ProxRegistroAbate;
    const bool ladoA = lado.asString("BANDA") == "A";
    const QString bloqueio = db_.backend().bloqueioLinhas();

    consultas_.Q_GravaPesagem.setParam("ID_CARCACA_PESAGEM", idCarcacaRegistro);
    consultas_.Q_GravaPesagem.Open();
    const QVariant loteAtual = consultas_.Q_LoteAbate.IsEmpty()
                                   ? QVariant()
                                   : consultas_.Q_LoteAbate.valor("ID_LOTE_ABATE");
    if (!consultas_.Q_GravaPesagem.IsEmpty()) {
        consultas_.Upd_Principal.Edit();
    } else {
        consultas_.Upd_Principal.Append();
        consultas_.Upd_Principal.setCampo("ID_CARCACA_PESAGEM",
                                          proximoSequencial(kSequenciaCarcaca));
        consultas_.Upd_Principal.setCampo("ID_LOTE_ABATE", loteAtual);
        consultas_.Upd_Principal.setCampo("IMPRESSO", 0);
        consultas_.Upd_Principal.setCampo("ID_ESPECIE_GADO", lado.valor("ID_ESPECIE_GADO"));
        consultas_.Upd_Principal.setCampo("ID_IDADE", lado.valor("ID_IDADE"));
        consultas_.Upd_Principal.setCampo("ID_TIPIFICACAO_CARCACA",
                                          lado.valor("ID_TIPIFICACAO_CARCACA"));
        consultas_.Upd_Principal.setCampo("NOME_TERMINAL", nomeTerminal_);
        consultas_.Upd_Principal.setCampo("TARA", tara_);
        for (const char* c :
             {"Número Carcaça1", "Número Carcaça2", "Peso", "PESO2", "SEQUENCIA1", "SEQUENCIA2"})
            consultas_.Upd_Principal.setCampo(c, 0);
        consultas_.Upd_Principal.setCampo("LOCAL_PESAGEM_DIF", "B");
    }
    if (!loteAtual.isNull()) {
        db::TQuery lote(
            db_, "qryBloqueiaLote",
            "SELECT id_lote_abate FROM lote_abate WHERE id_lote_abate = :id" + bloqueio);
        lote.setParam("id", loteAtual);
        lote.Open();
    }
    consultas_.Q_TotalCarcaca.setParam("id_lote_abate", loteAtual);
    consultas_.Q_TotalCarcaca.Open();
    const double pesadas =
        consultas_.Q_TotalCarcaca.IsEmpty() ? 0 : consultas_.Q_TotalCarcaca.asFloat("QTDE");

    consultas_.Upd_Principal.setCampo(ladoA ? "Peso" : "PESO2", peso.liquido);
    consultas_.Upd_Principal.setCampo(ladoA ? "SEQUENCIA1" : "SEQUENCIA2", peso.fator);
    consultas_.Upd_Principal.setCampo(
        ladoA ? "ID_ENDERECO_ALMOXARIFADO" : "ID_ENDERECO_ALMOXARIFADO_B",
        lado.valor("ID_ENDERECO_ALMOXARIFADO"));
    consultas_.Upd_Principal.setCampo(ladoA ? "ID_QUALIDADE_CARCACA" : "ID_QUALIDADE_CARCACA_B",
                                      lado.valor("ID_QUALIDADE_CARCACA"));
    consultas_.Upd_Principal.setCampo(ladoA ? "ID_TIPIFICACAO_GADO" : "ID_TIPIFICACAO_GADO_B",
                                      lado.valor("ID_TIPIFICACAO_GADO"));
    consultas_.Upd_Principal.setCampo(ladoA ? "Número Carcaça1" : "Número Carcaça2", pesadas + 1);
    const double total = consultas_.Upd_Principal.asFloat("Total") + peso.liquido;
    consultas_.Upd_Principal.setCampo("Total", total);

    const double percentual = parametro("perc_desconto_acerto_preco");
    const double desconto = parametro("utiliza_desconto_default_preco") == 1 && percentual > 0
                                ? total * percentual / 100
                                : 0;
    consultas_.Q_ClassifPeso.setParam("PESO_TOTAL", total - desconto);
    consultas_.Q_ClassifPeso.setParam("ID_ESPECIE_GADO", lado.valor("ID_ESPECIE_GADO"));
    consultas_.Q_ClassifPeso.setParam("CODIGO_EMPRESA", codigoEmpresa_);
    consultas_.Q_ClassifPeso.Open();
    if (consultas_.Q_ClassifPeso.IsEmpty()) throw SemClassificacao();
    consultas_.Upd_Principal.setCampo("ID_CLASSIFICACAO_PESAGEM",
                                      consultas_.Q_ClassifPeso.valor("ID_CLASSIFICACAO_PESAGEM"));
    consultas_.Upd_Principal.setCampo("PERCENTUAL_DESCONTO_PESO", percentual);

    // The side's own minimum, as the list gave it with the side.
    double minimo = lado.asFloat("PESO_MINIMO");
    if (minimo == 0) minimo = 10;
    if (peso.liquido > 0 && peso.liquido <= minimo) {
        sinalizarErro();
        throw Erro(tr("Peso miníno inválido para está espécie!"));
    }
}

// Stamps only a side still waiting: a side another station recorded meanwhile fails the recording.
void ControladorPesagemAbate::carimbarRegistro(double idCarcaca) {
    const QString data = consultas_.Q_ProxRegistroAbate.asString("BANDA") == "A"
                             ? "data_pesagem_banda_a"
                             : "data_pesagem_banda_b";
    db::TQuery q(db_, "qryCarimbaRegistro",
                 QString("UPDATE registro_abate SET %1 = sysdate(), id_carcaca_pesagem = :id"
                         " WHERE id_registro_abate = :id_registro_abate AND %1 IS NULL")
                     .arg(data));
    q.setParam("id", idCarcaca);
    q.setParam("id_registro_abate", consultas_.Q_ProxRegistroAbate.valor("ID_REGISTRO_ABATE"));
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
    vinculo.setParam("data_abate", dataAbate_);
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
