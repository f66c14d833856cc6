// The further operations of the client: the slaughter schedule, the correlation, the carcass
// classification, the bar-code request, the rescue weight and the dead-animal cancellation.
#include <nlohmann/json.hpp>

#include "apoio_ecotrace.h"
#include "ecotrace.h"
#include "erros.h"
#include "mapeamento_json.h"
#include "recursos_api.h"
#include "texto_json.h"

namespace pesagem {

using namespace ecotrace;

namespace {

// Turns an unset resource registry into an exception with a readable message. Operations that call
// it outside a try block pass that exception to their caller; the correlation and bar-code ones
// log it and return false.
TFMXRecursosAPI& registro(const std::unique_ptr<TFMXRecursosAPI>& r) {
    if (!r) throw Erro("Conexão do registro de integração não definida (DataBaseNameLog)");
    return *r;
}

// The reply of a failure before any request, with "success" as the JSON string false.
QString respostaErroTexto(const QString& mensagem) {
    return "{\"msg\":\"" + mensagem + "\",\"success\":\"false\"}";
}

// Each member's text without quotes, in the list's order.
QStringList valoresDoObjeto(const QString& objeto) {
    // ordered_json keeps the members as written. The plain json type would sort them by name,
    // putting in_nr_lado second, and break the positional reading in solicitarCodigoDaLinha.
    // Strings lose their quotes and numbers are dumped as they are, so 12 gives "12".
    const auto j = nlohmann::ordered_json::parse(objeto.toStdString());
    QStringList valores;
    for (const auto& [nome, valor] : j.items())
        valores << QString::fromStdString(valor.is_string() ? valor.get<std::string>()
                                                            : valor.dump());
    return valores;
}

}  // namespace

// Sends the whole schedule as one array in one request, moving ADataSet from its first row to its
// end.
bool TFMXEcoTrace::EscalaAbateEcotraceMETODO(TClientDataSet& ADataSet,
                                             TClientDataSet& ANotaFiscalDS) {
    TFMXRecursosAPI& recursos = registro(FRecursoAPI);
    // The result is not used here; asking now lets an exception from the lookup surface before any
    // row is read.
    recursos.EscalaAbate();
    // Built once, so every schedule row carries the same full invoice list, "[]" when there are no
    // invoices.
    const QString notas = GerarJSONLista(&ANotaFiscalDS, listaNotaFiscal());
    QStringList objetos;
    for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next()) {
        QString objeto = GerarJSONRegistro(ADataSet, listaEscalaAbate());
        objeto.chop(1);  // the closing brace: the invoices go last
        objetos << objeto + ",\"notas_fiscais\":" + notas + "}";
    }
    FIntegracao = TIntegracao::tiEscalaAbate;
    // Without rows there is nothing to send: the problem is logged and no request is made.
    if (objetos.isEmpty()) {
        GravarLog("Problema com a geração do JSON em EscalaAbateEcotraceMETODO",
                  MontarJSONErro("Não foi possível gerar o JSON em EscalaAbateEcotraceMETODO."));
        return false;
    }
    const QString corpo = "[" + TFMXUtils::ReplaceHexToString(objetos.join(',')) + "]";
    return enviarComTentativas(TIntegracao::tiEscalaAbate, corpo,
                               [&recursos] { return recursos.EscalaAbate(); });
}

// Sends the current row only. Whatever fails before the request, be it the registry, the address
// or a value's conversion, is logged and returned as false; the sending itself stands outside the
// try block.
bool TFMXEcoTrace::EnviaCorrelacionamentoAbateEcotraceMETODO(TClientDataSet& ADataSet) {
    QString corpo;
    // A pointer, because it is assigned inside the try block and still needed by the sending after
    // it.
    TFMXRecursosAPI* recursos = nullptr;
    try {
        recursos = &registro(FRecursoAPI);
        recursos->EnviaCorrelacionamentoAbate();
        corpo = GerarJSONRegistro(ADataSet, listaCorrelacionamento());
    } catch (const std::exception& e) {
        FIntegracao = TIntegracao::tiCorrelacionamento;
        GravarLog("Problema com a geração do JSON em EnviaCorrelacionamentoAbateMETODO",
                  respostaErroTexto(ecotrace::mensagemDe(e)));
        return false;
    }
    return enviarComTentativas(
        TIntegracao::tiCorrelacionamento, corpo,
        [recursos] { return recursos->EnviaCorrelacionamentoAbate(); }, true);
}

// One request per row, from the row the dataset stands on to the end, so the caller chooses the
// starting row. True means at least one row was accepted, not all: one accepted out of three still
// gives true.
bool TFMXEcoTrace::EnviaClassificaoAbateEcotraceMETODO(TClientDataSet* ADataSet) {
    TFMXRecursosAPI& recursos = registro(FRecursoAPI);
    recursos.EnviaClassificacaoAbate();
    if (!ADataSet) return false;
    bool algumaAceita = false;
    for (; !ADataSet->Eof(); ADataSet->Next()) {
        const QString corpo = GerarJSONRegistro(*ADataSet, listaClassificacaoAbate());
        if (enviarComTentativas(TIntegracao::tiClassificacaoAbate, corpo,
                                [&recursos] { return recursos.EnviaClassificacaoAbate(); }))
            algumaAceita = true;
    }
    return algumaAceita;
}

// The address is fetched once for all rows. An exception that leaves a row's processing ends the
// loop, but codes already received still count, so the result can be true after a logged failure.
bool TFMXEcoTrace::SolicitaCodigoBarrasEcotraceMETODO(TClientDataSet& ADataSet) {
    FIntegracao = TIntegracao::tiCodigoDeBarra;
    bool algumaRecebida = false;
    try {
        const QString endereco = registro(FRecursoAPI).SolicitaCodigoBarras();
        for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next())
            if (solicitarCodigoDaLinha(ADataSet, endereco)) algumaRecebida = true;
    } catch (const std::exception& e) {
        // Rows authenticate in between, so the operation is set again before the log entry is
        // written.
        FIntegracao = TIntegracao::tiCodigoDeBarra;
        GravarLog("Ocorreu uma exceção na rotina de \"SolicitaCodigoBarrasEcotraceMETODO\". ",
                  MontarJSONErro(ecotrace::mensagemDe(e)));
    }
    return algumaRecebida;
}

// One row: up to three attempts, each authenticated, stored and logged.
bool TFMXEcoTrace::solicitarCodigoDaLinha(TClientDataSet& ADataSet, const QString& endereco) {
    // Every entry of the list writes its member even when the column is missing, so v has four
    // values. Sequence 12 and side 1 end up as in_nr_sequencial=12 and in_nr_lado=1. A conversion
    // error here is outside the attempts and goes to the calling method.
    const QStringList v = valoresDoObjeto(GerarJSONRegistro(ADataSet, listaCodigoBarras()));
    const QString consulta = "in_dt_abate=" + v[0] + "&in_nr_sequencial=" + v[1] +
                             "&in_nr_lote_abate=" + v[2] + "&in_nr_lado=" + v[3];
    FSeqCodBarras = "Sequência: " + v[1];
    FLoteCodBarras = " Lote: " + v[2];
    FBandaCodBarras = " Banda: " + v[3];
    // Read straight from the row because it is not sent to the service; it only ties the code
    // received to the carcass when it is stored.
    const qint64 idCarcaca = ADataSet.valor("ID_CARCACA_PESAGEM").toLongLong();
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        // Emptied for each attempt so that the catch block can tell whether this attempt got a
        // reply or is looking at the previous one's.
        FMSGRetorno.clear();
        try {
            QString token;
            AutenticacaoExceptionEcoTraceMETODO(token);
            FIntegracao = TIntegracao::tiCodigoDeBarra;
            FMetodo = "GET";
            ExecutarServico(token, endereco, consulta);
            if (!motivoDeRecusa(FMSGRetorno).isEmpty()) {
                GravarLog(consulta, FMSGRetorno);  // refused: no code to store, ask again
                continue;
            }
            // Stored before it is logged. An exception in either step counts as a failed attempt,
            // and the code is asked for again while attempts remain.
            GravarCodigoBarras(FMSGRetorno, idCarcaca);
            GravarLog(consulta, FMSGRetorno);
            return true;
        } catch (const std::exception& e) {
            FIntegracao = TIntegracao::tiCodigoDeBarra;
            // Logs the reply, shortened, if one had arrived before the failure, and otherwise the
            // query that was being made.
            GravarLog(FMSGRetorno.isEmpty() ? consulta : cortarParaLog(FMSGRetorno),
                      MontarJSONErro(ecotrace::mensagemDe(e)));
        }
    }
    return false;
}

// Sends only the row the dataset stands on and does not move it; conversion errors go to the
// caller.
bool TFMXEcoTrace::AtualizaPesoResgateEcotraceMETODO(TClientDataSet& ADataSet) {
    TFMXRecursosAPI& recursos = registro(FRecursoAPI);
    recursos.AtualizaPesoResgate();
    const QString corpo = GerarJSONRegistro(ADataSet, listaPesoResgate());
    return enviarComTentativas(TIntegracao::tiPesoResgate, corpo,
                               [&recursos] { return recursos.AtualizaPesoResgate(); });
}

// Makes a single request with an empty body and no repeat, unlike the operations that go through
// enviarComTentativas.
bool TFMXEcoTrace::CancelaPesoMortoEcotraceMETODO() {
    TFMXRecursosAPI& recursos = registro(FRecursoAPI);
    const QString endereco = recursos.CancelaPesoMorto();
    FIntegracao = TIntegracao::tiCancelaPesoMorto;
    QString token;
    AutenticacaoEcoTraceMETODO(token);
    // Set a second time because the authentication ran in between and the request that follows
    // belongs to this operation.
    FIntegracao = TIntegracao::tiCancelaPesoMorto;
    // Without a token nothing was sent, and a refusal is no cancellation: both say false.
    if (token.isEmpty()) {
        if (!FMSGRetorno.isEmpty()) GravarLog("Problema com a geração do Token", FMSGRetorno);
        return false;
    }
    FMetodo = "POST";
    ExecutarServico(token, endereco, QString());
    // The refusal reason is kept in FUltimoErro, and the result follows from it: an empty reason
    // means the cancellation was accepted.
    FUltimoErro = motivoDeRecusa(FMSGRetorno);
    return FUltimoErro.isEmpty();
}

}  // namespace pesagem
