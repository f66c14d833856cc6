// The next side to weigh, the lot the screen follows, the refresh timer and the summaries.
#include "controlador_pesagem.h"

namespace pesagem {

void ControladorPesagemAbate::carregarProximaCarcaca() {
    Q_ProxRegistroAbate.setParam("DATA_ABATE", vDataAbate);
    Q_ProxRegistroAbate.setParam("CODIGO_EMPRESA", vCodigoEmpresa);
    Q_ProxRegistroAbate.Open();
    const double lote =
        Q_ProxRegistroAbate.IsEmpty() ? 0 : Q_ProxRegistroAbate.asFloat("ID_LOTE_ABATE");
    const bool gridAberto = Q_GridPrincipal.Active() && !Q_GridPrincipal.IsEmpty();
    const double lotePesado = gridAberto ? Q_GridPrincipal.asFloat("ID_LOTE_ABATE") : 0;
    Q_LoteAbate.setParam("DATA_ABATE", vDataAbate);
    Q_LoteAbate.setParam("codigo_empresa", vCodigoEmpresa);
    Q_LoteAbate.setParam("lote_proximo", lote);
    Q_LoteAbate.setParam("lote_pesado", lotePesado);
    Q_LoteAbate.Open();

    if (!Q_LoteAbate.Locate("ID_LOTE_ABATE", lote)) {
        if (!gridAberto || !Q_LoteAbate.Locate("ID_LOTE_ABATE", lotePesado)) Q_LoteAbate.First();
    }
    if (!Q_ProxRegistroAbate.IsEmpty()) {
        PesoMinimo = Q_ProxRegistroAbate.asFloat("PESO_MINIMO");
    } else {
        exibirMensagem(true, tr("Classificação não encontrada!"));
        if (gridAberto) PesoMinimo = Q_GridPrincipal.asFloat("PESO_MINIMO");
    }
    if (PesoMinimo == 0) PesoMinimo = 10;
    emit listasReabertas();
}

void ControladorPesagemAbate::Q_ProxRegistroAbateAfterOpen() {
    double lote = 0;
    int atual = 0;
    if (!Q_ProxRegistroAbate.IsEmpty()) {
        lote = Q_ProxRegistroAbate.asFloat("ID_LOTE_ABATE");
        atual = 1;  // the side about to be weighed counts in the header
    } else if (Q_GridPrincipal.Active() && !Q_GridPrincipal.IsEmpty()) {
        lote = Q_GridPrincipal.asFloat("ID_LOTE_ABATE");
    } else {
        // Nothing waiting and nothing weighed: no lot to follow, and the caption names none.
        lblResumo = tr("Resumo do Lote %1 - %2").arg(QString(), QString());
        return;
    }
    if (adiarResumo_)
        resumoAdiado_ = lote;
    else
        abrirResumoLote(lote);
    Q_Cabecalho.setParam("ID_LOTE_ABATE", lote);
    Q_Cabecalho.setParam("PESAGEM_ATUAL", atual);
    Q_Cabecalho.Open();
    // Every frame is deducted with the factor and tare of the side it will be recorded as: its
    // lot's assessor and its species group, read again whenever the first side changes.
    carregarFatorTara();
}

void ControladorPesagemAbate::TimerProximaSequenciaTimer() {
    TimerProximaSequencia.stop();
    struct Religar {
        QTimer& t;
        ~Religar() { t.start(); }
    } religar{TimerProximaSequencia};
    if (!pesando()) return;
    carregarProximaCarcaca();
    if (vConfirmouPesagem) {
        vConfirmouPesagem = false;
        Q_ProxRegistroAbate.Open();
        abrirGridPrincipal();
    }
}

// The production line of a lot with no side weighed yet, which its summary cannot give.
double ControladorPesagemAbate::linhaProducaoDoLote(double idLote) {
    db::TQuery q(db_, "qryLinhaProducaoLote",
                 "SELECT o.id_linha_producao FROM lote_abate l"
                 " JOIN ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado"
                 " WHERE l.id_lote_abate = :id");
    q.setParam("id", idLote);
    q.Open();
    return q.IsEmpty() ? 0 : q.asFloat("id_linha_producao");
}

void ControladorPesagemAbate::abrirResumoLote(double idLote) {
    resumoAdiado_.reset();
    idLoteResumo = idLote;
    try {
        for (db::TQuery* q : {&Q_TotalLote, &Q_Tipificacao, &Q_Classificacao}) {
            q->setParam("ID_LOTE_ABATE", idLote);
            q->Open();
        }
        // The day's totals are those of the followed lot's line, also before its first side.
        Q_TotalDia.setParam("DATA_ABATE", vDataAbate);
        Q_TotalDia.setParam("ID_LINHA_PRODUCAO", Q_TotalLote.IsEmpty()
                                                     ? linhaProducaoDoLote(idLote)
                                                     : Q_TotalLote.asFloat("ID_LINHA_PRODUCAO"));
        Q_TotalDia.Open();
        for (db::TQuery* q : {&Q_Media, &Q_MediaSexo, &Q_Nomenclatura}) {
            q->setParam("ID_LOTE_ABATE", idLote);
            q->Open();
        }
    } catch (const std::exception&) {
        // Summaries that fail keep what the queries that opened show.
    }
    const bool temLote = Q_TotalLote.Active() && !Q_TotalLote.IsEmpty();
    lblResumo = tr("Resumo do Lote %1 - %2")
                    .arg(temLote ? Q_TotalLote.asString("NUMERO_LOTE") : QString(),
                         temLote ? Q_TotalLote.asString("PECUARISTA") : QString());
    emit listasReabertas();
}

void ControladorPesagemAbate::ampliarLista(db::TQuery& lista) {
    lista.setParam("limite_linhas", lista.param("limite_linhas").toInt() + kLinhasListas);
    lista.Open();
    emit listasReabertas();
}

void ControladorPesagemAbate::grdPrincipalCellClick(int linha) {
    if (!Q_GridPrincipal.Active() || linha < 0 || linha >= Q_GridPrincipal.RecordCount()) return;
    Q_GridPrincipal.moverPara(linha);
    if (Q_GridPrincipal.isNull("ID_LOTE_ABATE") || !Q_ProxRegistroAbate.IsEmpty()) return;
    const double lote = Q_GridPrincipal.asFloat("ID_LOTE_ABATE");
    abrirResumoLote(lote);
    Q_Cabecalho.setParam("ID_LOTE_ABATE", lote);
    Q_Cabecalho.setParam("PESAGEM_ATUAL", 0);
    Q_Cabecalho.Open();
    emit listasReabertas();
}

}  // namespace pesagem
