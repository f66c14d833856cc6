// The label step of a side already stored and committed: whatever fails there loses nothing, and
// the operator is told that the side is stored and why its label is not.
#include "controlador_pesagem.h"
#include "erro.h"
#include "erros.h"
#include "etiquetas_estacao.h"
#include "interface_usuario.h"
#include "saida_impressora.h"

namespace pesagem {

QString ControladorPesagemAbate::imprimirEtiquetasLado(double idCarcaca, const QString& banda,
                                                       const QString& cracha, qint64 sequencia) {
    const int falhasAntes = impressoras_.falhas();
    QString falha;
    try {
        etiquetas_->imprimirEtiquetasPesagem(idCarcaca, banda, cracha);
    } catch (const ConexaoPerdida&) {
        throw;  // the label is printed once the connection is back
    } catch (const FalhaPorta& e) {
        if (!e.foraDoAr()) falha = e.mensagem() + "\r" + e.motivo();
    } catch (const std::exception& e) {
        falha = mensagemDe(e);
    }
    // A printer that did not take the label: the side is listed for reprint, on the printer's
    // panel until the printer is back. The line says how many and the latest; the whole list is
    // said once, when the printer is back (and at the end of an unattended run).
    if (impressoras_.falhas() != falhasAntes) {
        ladosSemEtiqueta_ << tr("sequência %1 lado %2").arg(sequencia).arg(banda);
        impressoras_.definirSemEtiqueta(ladosSemEtiqueta_);
        exibirMensagem(true, tr("Impressora %1 falhou; %2 lado(s) sem etiqueta para reimprimir, o "
                                "último: %3")
                                 .arg(impressoras_.portasForaDoAr().join(", "))
                                 .arg(ladosSemEtiqueta_.size())
                                 .arg(ladosSemEtiqueta_.last()));
    }
    return falha;
}

void ControladorPesagemAbate::ligarImpressoras() {
    connect(&impressoras_, &SituacaoImpressoras::voltou, this, [this](const QString& porta) {
        if (ladosSemEtiqueta_.isEmpty()) return;
        exibirMensagem(false, tr("Impressora %1 respondendo de novo; reimprima as etiquetas de: %2")
                                  .arg(porta, ladosSemEtiqueta_.join(", ")));
        ladosSemEtiqueta_.clear();
        impressoras_.definirSemEtiqueta({});
        emit estadoMudou();
    });
}

// Weighing stops, as after any failed recording, so that the operator sees the box.
void ControladorPesagemAbate::etiquetaFalhou(const QString& banda, qint64 sequencia,
                                             const QString& falha) {
    ui_.mensagem(QStringLiteral("Pesagem Abate"),
                 tr("Atenção! O lado %1 da sequência %2 foi gravado, mas a etiqueta não foi "
                    "impressa:")
                         .arg(banda)
                         .arg(sequencia) +
                     "\r" + falha,
                 TipoMensagem::Erro);
    sinalizarErro();
    if (pesando()) btnIniciarPesagemClick();
    emit estadoMudou();
}

}  // namespace pesagem
