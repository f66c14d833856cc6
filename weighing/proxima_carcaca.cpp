// The next side to weigh, the lot the screen follows, the refresh timer and the summaries.
#include "controlador_pesagem.h"

namespace pesagem {

void ControladorPesagemAbate::carregarProximaCarcaca() {
    lerListaEspera();
    if (consultas_.Q_ProxRegistroAbate.IsEmpty())
        exibirMensagem(true, tr("Classificação não encontrada!"));
    emit listasReabertas();
}

// The list, the lot it is in and its minimum weight, without a word on the status line.
void ControladorPesagemAbate::lerListaEspera() {
    consultas_.Q_ProxRegistroAbate.setParam("DATA_ABATE", dataAbate_);
    consultas_.Q_ProxRegistroAbate.setParam("CODIGO_EMPRESA", codigoEmpresa_);
    consultas_.Q_ProxRegistroAbate.Open();
    const double lote = consultas_.Q_ProxRegistroAbate.IsEmpty()
                            ? 0
                            : consultas_.Q_ProxRegistroAbate.asFloat("ID_LOTE_ABATE");
    const bool gridAberto =
        consultas_.Q_GridPrincipal.Active() && !consultas_.Q_GridPrincipal.IsEmpty();
    const double lotePesado = gridAberto ? consultas_.Q_GridPrincipal.asFloat("ID_LOTE_ABATE") : 0;
    consultas_.Q_LoteAbate.setParam("DATA_ABATE", dataAbate_);
    consultas_.Q_LoteAbate.setParam("codigo_empresa", codigoEmpresa_);
    consultas_.Q_LoteAbate.setParam("lote_proximo", lote);
    consultas_.Q_LoteAbate.setParam("lote_pesado", lotePesado);
    consultas_.Q_LoteAbate.Open();

    if (!consultas_.Q_LoteAbate.Locate("ID_LOTE_ABATE", lote)) {
        if (!gridAberto || !consultas_.Q_LoteAbate.Locate("ID_LOTE_ABATE", lotePesado))
            consultas_.Q_LoteAbate.First();
    }
    if (!consultas_.Q_ProxRegistroAbate.IsEmpty())
        pesoMinimo_ = consultas_.Q_ProxRegistroAbate.asFloat("PESO_MINIMO");
    else if (gridAberto)
        pesoMinimo_ = consultas_.Q_GridPrincipal.asFloat("PESO_MINIMO");
    if (pesoMinimo_ == 0) pesoMinimo_ = 10;
    listaLida_ = true;
}

void ControladorPesagemAbate::Q_ProxRegistroAbateAfterOpen() {
    double lote = 0;
    int atual = 0;
    if (!consultas_.Q_ProxRegistroAbate.IsEmpty()) {
        lote = consultas_.Q_ProxRegistroAbate.asFloat("ID_LOTE_ABATE");
        atual = 1;  // the side about to be weighed counts in the header
    } else if (consultas_.Q_GridPrincipal.Active() && !consultas_.Q_GridPrincipal.IsEmpty()) {
        lote = consultas_.Q_GridPrincipal.asFloat("ID_LOTE_ABATE");
    } else {
        // Nothing waiting and nothing weighed: no lot to follow, and the caption names none.
        tituloResumo_ = tr("Resumo do Lote %1 - %2").arg(QString(), QString());
        return;
    }
    if (adiarResumo_)
        resumoAdiado_ = lote;
    else
        abrirResumoLote(lote);
    consultas_.Q_Cabecalho.setParam("ID_LOTE_ABATE", lote);
    consultas_.Q_Cabecalho.setParam("PESAGEM_ATUAL", atual);
    consultas_.Q_Cabecalho.Open();
    // Every frame is deducted with the factor and tare of the side it will be recorded as: its
    // lot's assessor and its species group, read again whenever the first side changes.
    carregarFatorTara();
}

void ControladorPesagemAbate::TimerProximaSequenciaTimer() {
    timerProximaSequencia_.stop();
    struct Religar {
        QTimer& t;
        ~Religar() { t.start(); }
    } religar{timerProximaSequencia_};
    if (!pesando()) return;
    carregarProximaCarcaca();
    if (confirmouPesagem_) {
        confirmouPesagem_ = false;
        consultas_.Q_ProxRegistroAbate.Open();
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
    idLoteResumo_ = idLote;
    try {
        for (db::TQuery* q :
             {&consultas_.Q_TotalLote, &consultas_.Q_Tipificacao, &consultas_.Q_Classificacao}) {
            q->setParam("ID_LOTE_ABATE", idLote);
            q->Open();
        }
        // The day's totals are those of the followed lot's line, also before its first side.
        consultas_.Q_TotalDia.setParam("DATA_ABATE", dataAbate_);
        consultas_.Q_TotalDia.setParam("ID_LINHA_PRODUCAO",
                                       consultas_.Q_TotalLote.IsEmpty()
                                           ? linhaProducaoDoLote(idLote)
                                           : consultas_.Q_TotalLote.asFloat("ID_LINHA_PRODUCAO"));
        consultas_.Q_TotalDia.Open();
        for (db::TQuery* q :
             {&consultas_.Q_Media, &consultas_.Q_MediaSexo, &consultas_.Q_Nomenclatura}) {
            q->setParam("ID_LOTE_ABATE", idLote);
            q->Open();
        }
    } catch (const std::exception&) {
        // Summaries that fail keep what the queries that opened show.
    }
    const bool temLote = consultas_.Q_TotalLote.Active() && !consultas_.Q_TotalLote.IsEmpty();
    tituloResumo_ = tr("Resumo do Lote %1 - %2")
                        .arg(temLote ? consultas_.Q_TotalLote.asString("NUMERO_LOTE") : QString(),
                             temLote ? consultas_.Q_TotalLote.asString("PECUARISTA") : QString());
    emit listasReabertas();
}

void ControladorPesagemAbate::ampliarLista(db::TQuery& lista) {
    lista.setParam("limite_linhas",
                   lista.param("limite_linhas").toInt() + ConsultasPesagem::kLinhasListas);
    lista.Open();
    emit listasReabertas();
}

void ControladorPesagemAbate::grdPrincipalCellClick(int linha) {
    if (!consultas_.Q_GridPrincipal.Active() || linha < 0 ||
        linha >= consultas_.Q_GridPrincipal.RecordCount())
        return;
    consultas_.Q_GridPrincipal.moverPara(linha);
    if (consultas_.Q_GridPrincipal.isNull("ID_LOTE_ABATE") ||
        !consultas_.Q_ProxRegistroAbate.IsEmpty())
        return;
    const double lote = consultas_.Q_GridPrincipal.asFloat("ID_LOTE_ABATE");
    abrirResumoLote(lote);
    consultas_.Q_Cabecalho.setParam("ID_LOTE_ABATE", lote);
    consultas_.Q_Cabecalho.setParam("PESAGEM_ATUAL", 0);
    consultas_.Q_Cabecalho.Open();
    emit listasReabertas();
}

}  // namespace pesagem
