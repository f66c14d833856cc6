#include "dialogo_previa_etiqueta.h"

#include <QDialogButtonBox>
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
    auto* v = new QVBoxLayout(this);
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
    botoes->button(QDialogButtonBox::Close)->setText(tr("&Fechar"));
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(botoes);

    // The whole label where the screen has room for it; scrolled where it has not.
    const QScreen* tela = pai && pai->screen() ? pai->screen() : QGuiApplication::primaryScreen();
    const QSize livre = tela ? tela->availableGeometry().size() * 0.9 : QSize(1024, 700);
    resize(std::min(previa.imagem.width() + 60, livre.width()),
           std::min(previa.imagem.height() + 160, livre.height()));
}

QString DialogoPreviaEtiqueta::resumo(const PreviaLado& previa) {
    QStringList linhas{previa.descricao};
    if (!previa.naoDesenhados.isEmpty())
        linhas << tr("Comandos não desenhados: %1").arg(previa.naoDesenhados.join(", "));
    return (linhas + previa.mensagens).join("\n");
}

}  // namespace pesagem
