// The followed lot's statement from the screen: to a file the operator picks, or to the folder
// of the settings where no one picks (a kiosk, an unattended station).
#include <QDir>
#include <QFileDialog>
#include <QTextStream>

#include "conexao.h"
#include "configuracao.h"
#include "interface_usuario.h"
#include "relatorios.h"
#include "visao_pesagem_abate.h"

namespace pesagem {

namespace {
bool semOperadorAqui() { return qEnvironmentVariable("PESAGEM_SEM_OPERADOR") == "1"; }

// Read when asked: a folder set while the station runs counts from the next statement.
QString pastaExtratos() { return db::Configuracao::carregar().pastaExtratos; }

db::TDatabase& banco() { return db::Sessao::padrao().database("Data_Base"); }
}  // namespace

void TF_PesagemAbateNovo::gravarExtratoLote() {
    const double lote = controlador_->idLoteResumo();
    if (lote == 0) {
        ui_->mensagem(tr("Pesagem Abate"), tr("Nenhum lote acompanhado para o extrato."),
                      TipoMensagem::Aviso);
        return;
    }
    const relatorios::ExtratoLote extrato = relatorios::lerExtrato(banco(), lote);
    const QString pasta = pastaExtratos();
    QString arquivo;
    if (!pasta.isEmpty()) {
        QDir().mkpath(pasta);
        arquivo = relatorios::arquivoExtrato(pasta, extrato);
    } else if (semOperadorAqui()) {
        ui_->mensagem(tr("Pesagem Abate"),
                      tr("Sem operador o extrato vai para a pasta da configuração "
                         "(reports/folder), que não está definida."),
                      TipoMensagem::Erro);
        return;
    } else {
        arquivo = QFileDialog::getSaveFileName(
            this, tr("Extrato do lote %1").arg(extrato.numeroLote),
            relatorios::arquivoExtrato(QDir::homePath(), extrato), tr("PDF (*.pdf)"));
        if (arquivo.isEmpty()) return;
    }
    relatorios::gravarExtratoPdf(extrato, arquivo);
    ui_->mensagem(tr("Pesagem Abate"),
                  tr("Extrato do lote %1 gravado em %2")
                      .arg(extrato.numeroLote, QDir::toNativeSeparators(arquivo)),
                  TipoMensagem::Informacao);
}

// Unattended, with a folder set: the statement of a lot whose last side this refresh brought.
// A lot already complete when first seen was completed before this run and is left alone.
void TF_PesagemAbateNovo::extratoAoCompletarLote() {
    const double lote = controlador_->idLoteResumo();
    if (lote == 0) return;
    const QString pasta = pastaExtratos();
    if (pasta.isEmpty()) return;
    // The lot followed until now may have completed with the side that moved the screen on.
    QList<double> vistos = lotesCompletos_.keys();
    if (!lotesCompletos_.contains(lote)) vistos << lote;
    for (const double l : vistos) {
        if (lotesCompletos_.value(l, false)) continue;
        const bool primeiraVez = !lotesCompletos_.contains(l);
        const bool completo = relatorios::loteCompleto(banco(), l);
        lotesCompletos_[l] = completo;
        if (!completo || primeiraVez) continue;
        const relatorios::ExtratoLote extrato = relatorios::lerExtrato(banco(), l);
        QDir().mkpath(pasta);
        const QString arquivo = relatorios::arquivoExtrato(pasta, extrato);
        relatorios::gravarExtratoPdf(extrato, arquivo);
        QTextStream(stdout)
            << tr("Extrato do lote %1 gravado em %2").arg(extrato.numeroLote, arquivo) << Qt::endl;
    }
}

}  // namespace pesagem
