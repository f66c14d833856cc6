// The label preview of the last weighed side: the station's own label rules, with every printer
// a file, inside a transaction that is undone, so that the preview prints and stamps nothing.
#include "previa_lado.h"

#include "controlador_pesagem.h"
#include "erros.h"
#include "etiquetas_estacao.h"
#include "interface_usuario.h"
#include "previa_etiqueta.h"
#include "transacao.h"

namespace pesagem {

namespace {
// What the label step would show in boxes is kept for the dialog instead; questions get No.
class MensagensPrevia : public InterfaceUsuario {
public:
    explicit MensagensPrevia(InterfaceUsuario& tela) : tela_(tela) {}
    QStringList textos;
    void mensagem(const QString&, const QString& texto, TipoMensagem) override { textos << texto; }
    bool pergunta(const QString&, const QString& texto) override {
        // The question's text is kept with the messages, so the dialog can show what was answered
        // No.
        textos << texto;
        return false;
    }
    void formulario(QDialog&, const QString& texto) override { textos << texto; }
    void beep(bool) override {}
    // Waiting, events and the clock still go to the real screen, which must outlive this object.
    void processarEventos() override { tela_.processarEventos(); }
    void esperar(int ms) override { tela_.esperar(ms); }
    QDateTime agora() override { return tela_.agora(); }

private:
    InterfaceUsuario& tela_;
};
}  // namespace

// Returns why no preview can be made, or an empty string when one can. The carcass label takes
// precedence over the simultaneous ones and decides which layout parameter must be above zero.
QString ControladorPesagemAbate::semPreviaEtiqueta() const {
    if (!ultimoLado_) return tr("Nenhum lado pesado por esta estação desde que a tela abriu.");
    const bool carcaca = etiquetas_ && etiquetas_->imprimeEtiquetaCarcaca();
    if (!carcaca && !(etiquetas_ && etiquetas_->imprimeEtiquetasSimultaneas()))
        return tr("Esta estação não imprime etiqueta na pesagem.");
    if (parametro(carcaca ? "ID_LAYOUT_ETQ_ABATE" : "LAYOUT_ETIQUETA_CLASSIFICACAO") <= 0)
        return tr("Nenhum layout de etiqueta definido para a pesagem.");
    return {};
}

PreviaLado ControladorPesagemAbate::previaEtiquetaUltimoLado() {
    // Once this passes, ultimoLado_ and etiquetas_ are known to be set, which the lines below rely
    // on.
    if (const QString motivo = semPreviaEtiqueta(); !motivo.isEmpty()) throw Erro(motivo);
    // A copy keeps the description and the label on the same side, even if ultimoLado_ changes
    // while the label step lets screen events run.
    const LadoPesado lado = *ultimoLado_;
    PreviaLado r;
    // The choice of parameter must match the one in semPreviaEtiqueta, or the layout checked would
    // not be the layout shown.
    r.idLayout =
        int(parametro(etiquetas_->imprimeEtiquetaCarcaca() ? "ID_LAYOUT_ETQ_ABATE"
                                                           : "LAYOUT_ETIQUETA_CLASSIFICACAO"));
    r.descricao = tr("Lote %1 · Sequência %2 · Banda %3 · Layout %4")
                      .arg(lado.lote)
                      .arg(lado.sequencia)
                      .arg(lado.banda)
                      .arg(r.idLayout);
    MensagensPrevia ui(ui_);
    QByteArray impresso, registro;
    {
        db::Transacao naoGrava(db_);  // never committed: the label's stamps are undone
        // A separate label object takes the station's parameters, so the diverted ports and the
        // silent interface never reach etiquetas_.
        EtiquetasEstacao rotulos(EstadoTelaEtiquetas{consultas_.Q_Parametro, dataAbate_,
                                                     nomeTerminal_, balanca_.parametros()},
                                 ui);
        CapturaEtiqueta captura(rotulos.vImpressaoEtq);
        // Each printer number gets its own name, so printer 2 writes to "impressora2.prn". The
        // lambda holds captura by reference and must not be called after this block.
        rotulos.desviarPorta = [&captura](int impressora) {
            return captura.porta(QString("impressora%1.prn").arg(impressora));
        };
        rotulos.imprimirEtiquetasPesagem(lado.idCarcaca, lado.banda, lado.cracha);
        // Both results are copied out here because captura ends with the block, before the
        // transaction is undone.
        impresso = captura.impresso();
        registro = captura.registro();
    }
    r.mensagens = ui.textos;
    // Output of nothing but white space counts as no label. The messages gathered on the way are
    // added to the error, since they may tell the reason.
    if (impresso.trimmed().isEmpty())
        throw Erro(tr("O layout %1 não gerou etiqueta para este lado.").arg(r.idLayout) +
                   (r.mensagens.isEmpty() ? QString() : "\r" + r.mensagens.join("\r")));
    // Drawing needs only the captured bytes and the configured code page, so it runs after the
    // transaction has ended.
    const PreviaEtiqueta previa =
        desenharEtiqueta(impresso, registro, db_.configuracao.paginaCodigo);
    r.imagem = previa.imagem(r.idLayout);
    r.naoDesenhados = previa.desenho.naoDesenhados;
    return r;
}

}  // namespace pesagem
