/*
 * Lays out one finished label preview as a window: description, picture, undrawn commands,
 * messages and a close button, from top to bottom. The constructor copies what it shows into
 * widgets, so the preview may be gone once it returns, and the widgets are freed with the dialog.
 * The static summary puts the same findings into plain text without creating a window.
 */
#include "dialogo_previa_etiqueta.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pesagem {

DialogoPreviaEtiqueta::DialogoPreviaEtiqueta(const PreviaLado& previa, QWidget* pai)
    : QDialog(pai) {
    setObjectName("F_PreviaEtiqueta");
    setWindowTitle(tr("Prévia da Etiqueta"));
    // Framed in the screen's navy: in a kiosk session no window manager draws a frame, and the
    // dialog would run into the screen behind it.
    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    auto* quadro = new QFrame(this);
    quadro->setObjectName("quadroPrevia");
    // The selector names this one frame because QLabel is itself a QFrame: a bare QFrame rule
    // would draw the border around the labels inside too.
    quadro->setStyleSheet("QFrame#quadroPrevia { border: 3px solid #000080; }");
    fora->addWidget(quadro);
    auto* v = new QVBoxLayout(quadro);
    auto* titulo = new QLabel(previa.descricao, this);
    QFont f = titulo->font();
    f.setPointSize(12);
    f.setBold(true);
    titulo->setFont(f);
    v->addWidget(titulo);

    imagem = new QLabel(this);
    imagem->setObjectName("imagemEtiqueta");
    imagem->setPixmap(QPixmap::fromImage(previa.imagem));
    auto* rolagem = new QScrollArea(this);
    // The picture must be set before this call: the scroll area does not resize its widget later,
    // so the label keeps the size hint it has now.
    rolagem->setWidget(imagem);
    rolagem->setAlignment(Qt::AlignCenter);
    rolagem->setBackgroundRole(QPalette::Dark);
    v->addWidget(rolagem, 1);

    naoDesenhados = new QLabel(this);
    naoDesenhados->setObjectName("lblNaoDesenhados");
    naoDesenhados->setWordWrap(true);
    naoDesenhados->setText(
        previa.naoDesenhados.isEmpty()
            ? tr("Todos os comandos da etiqueta foram desenhados.")
            : tr("Comandos não desenhados: %1").arg(previa.naoDesenhados.join(", ")));
    v->addWidget(naoDesenhados);
    if (!previa.mensagens.isEmpty()) {
        auto* mensagens = new QLabel(previa.mensagens.join("\n"), this);
        mensagens->setObjectName("lblMensagens");
        mensagens->setWordWrap(true);
        mensagens->setStyleSheet("color: #a05000;");
        v->addWidget(mensagens);
    }
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // As tall and as large as the screen's buttons, for a gloved finger.
    QPushButton* fechar = botoes->button(QDialogButtonBox::Close);
    fechar->setText(tr("&Fechar"));
    fechar->setObjectName("btnFechar");
    fechar->setIcon({});
    fechar->setMinimumSize(120, 48);
    QFont grande = fechar->font();
    grande.setPointSize(14);
    grande.setBold(true);
    fechar->setFont(grande);
    QPalette texto = fechar->palette();
    texto.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    fechar->setPalette(texto);
    // Close carries the reject role, so the button box emits rejected, not accepted.
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(botoes);

    // The whole label where the screen has room for it; scrolled where it has not.
    const QScreen* tela = pai && pai->screen() ? pai->screen() : QGuiApplication::primaryScreen();
    const QSize livre = tela ? tela->availableGeometry().size() * 0.9 : QSize(1024, 700);
    // An 800 x 600 picture asks for 866 x 790; with 1024 x 768 available the limit is 922 x 691,
    // so the dialog opens at 866 x 691 and the picture scrolls.
    resize(std::min(previa.imagem.width() + 66, livre.width()),
           std::min(previa.imagem.height() + 190, livre.height()));
}

// Unlike the dialog, it adds no line when every command was drawn.
QString DialogoPreviaEtiqueta::resumo(const PreviaLado& previa) {
    QStringList linhas{previa.descricao};
    if (!previa.naoDesenhados.isEmpty())
        linhas << tr("Comandos não desenhados: %1").arg(previa.naoDesenhados.join(", "));
    return (linhas + previa.mensagens).join("\n");
}

}  // namespace pesagem
