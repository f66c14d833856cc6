/*
 * Builds the common frame of the screens in two layers: the first lays out the bar, the content
 * area and the buttons, the second adds the exit and the keyboard handling. Fixed texts are set in
 * retraduzir, which each constructor calls for its own class and changeEvent calls again through
 * the virtual. Keys reach the second layer through an event filter on the whole application, which
 * hands those of its own focused control to FormKeyPress. Both ways out, button and shortcut, end
 * in the virtual B_SairClick.
 */
#include "formulario_base.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "guarda.h"

namespace pesagem {

namespace {
QFrame* painelBranco(QWidget* pai, const QString& nome) {
    auto* p = new QFrame(pai);
    p->setObjectName(nome);
    p->setAutoFillBackground(true);
    QPalette paleta = p->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    p->setPalette(paleta);
    return p;
}

// The search starts at the parent, so a grid itself does not count, only a widget inside one, such
// as the editor open in a cell.
bool celulaDeGrade(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p)) return true;
    return false;
}
}  // namespace

TF_Global_Form5::TF_Global_Form5(QWidget* pai) : QDialog(pai) {
    // Named with its class because a virtual call from a constructor does not reach a derived
    // screen, whose controls do not exist yet.
    TF_Global_Form5::retraduzir();
    setFont(QFont("MS Sans Serif"));
    auto* leiaute = new QVBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->setSpacing(0);

    Panel_ToolBar = painelBranco(this, "Panel_ToolBar");
    // The 11 pixels are the 5 of the top strip and 6 left for the bevel: 26 + 11 gives a bar of
    // 37.
    Panel_ToolBar->setFixedHeight(alturaBotoes_ + 11);
    auto* barra = new QVBoxLayout(Panel_ToolBar);
    barra->setContentsMargins(0, 0, 0, 0);
    barra->setSpacing(0);
    Panel_TopToolBar = painelBranco(Panel_ToolBar, "Panel_TopToolBar");
    Panel_TopToolBar->setFixedHeight(5);
    ToolBar1 = painelBranco(Panel_ToolBar, "ToolBar1");
    ToolBar1->setFixedHeight(alturaBotoes_);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName("Bevel_Panel");
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    barra->addWidget(Panel_TopToolBar);
    barra->addWidget(ToolBar1);
    barra->addWidget(Bevel_Panel);

    Conteudo = new QWidget(this);
    Conteudo->setObjectName("Conteudo");
    leiaute->addWidget(Panel_ToolBar);
    leiaute->addWidget(Conteudo, 1);
}

QToolButton* TF_Global_Form5::novoBotaoToolBar(const QString& nome, const QString& texto,
                                               const QString& dica, int tag) {
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setProperty("tag", tag);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    // Navy while it can be clicked; a disabled button keeps the style's grey, so it looks off.
    QPalette paleta = b->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive})
        paleta.setColor(grupo, QPalette::ButtonText, QColor(0, 0, 128));
    b->setPalette(paleta);
    ajustarLarguraBotao(b);
    return b;
}

void TF_Global_Form5::ajustarLarguraBotao(QToolButton* botao) const {
    // A text that needs 52 pixels gets 70, one that needs 96 gets 96. The size is fixed, so it
    // must be set again after a new text or bar height.
    botao->setFixedSize(std::max(70, botao->sizeHint().width()), alturaBotoes_);
}

// The top strip and the bevel under the bar keep their 5 and 6 pixels.
void TF_Global_Form5::definirAlturaBotoes(int altura) {
    alturaBotoes_ = altura;
    ToolBar1->setFixedHeight(altura);
    Panel_ToolBar->setFixedHeight(altura + 11);
}

void TF_Global_Form5::retraduzir() { setWindowTitle(tr("<Inserir um Título>")); }

void TF_Global_Form5::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Qt sends this event when a translator is installed or removed; here the virtual call does
    // reach the derived screen's texts.
    if (e->type() == QEvent::LanguageChange) retraduzir();
}

void TF_Global_Form5::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only the first showing centres the screen, so one hidden and shown again stays where the
    // user left it. The flag is set before the maximized test: a screen first shown maximized is
    // not centred later either.
    if (centrado_) return;
    centrado_ = true;
    if (isMaximized() || isFullScreen()) return;
    // With the free area's centre at (960, 520), an 800 by 600 screen has its own centre at (399,
    // 299) and moves to (561, 221).
    if (QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
}

TF_Single_Form5::TF_Single_Form5(QWidget* pai) : TF_Global_Form5(pai) {
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Made without texts; retraduzir fills them in at the end of the constructor and widens the
    // button to fit.
    B_Sair = novoBotaoToolBar("B_Sair", {}, {}, 0);
    connect(B_Sair, &QToolButton::clicked, this,
            [this] { executarGuardado([this] { B_SairClick(); }); });

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    Sair1 = PopupMenu3->addAction(QString());
    Sair1->setObjectName("Sair1");
    Sair1->setShortcut(Qt::Key_Escape);
    Sair1->setShortcutContext(Qt::WindowShortcut);
    addAction(Sair1);  // the shortcut works wherever the focus is on the screen
    connect(Sair1, &QAction::triggered, this,
            [this] { executarGuardado([this] { Sair1Click(); }); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu3->popup(mapToGlobal(p)); });

    // The form sees every key before its controls.
    qApp->installEventFilter(this);
    // Has to come after B_Sair and Sair1 are made, since it writes to both.
    TF_Single_Form5::retraduzir();
}

void TF_Single_Form5::retraduzir() {
    TF_Global_Form5::retraduzir();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    ajustarLarguraBotao(B_Sair);
    Sair1->setText(tr("&Sair"));
}

// Taken off before the base classes destroy the children, so no key is filtered through a
// half-destroyed screen.
TF_Single_Form5::~TF_Single_Form5() { qApp->removeEventFilter(this); }

void TF_Single_Form5::B_SairClick() { close(); }

// Going through the button means that Escape does nothing while B_Sair is disabled.
void TF_Single_Form5::Sair1Click() { B_Sair->click(); }

bool TF_Single_Form5::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(alvo);
    // Only where the key lands, not again as it travels up to the parents.
    if (!w || w->window() != this || w != focusWidget()) return false;
    return FormKeyPress(w, static_cast<QKeyEvent*>(evento));
}

bool TF_Single_Form5::FormKeyPress(QWidget* foco, QKeyEvent* tecla) {
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) return false;
    if (auto* grade = qobject_cast<QAbstractItemView*>(foco)) {
        // The selected column moves one to the right, from the last back to the first.
        const QAbstractItemModel* m = grade->model();
        if (m && m->columnCount() > 0 && m->rowCount() > 0) {
            const QModelIndex atual = grade->currentIndex();
            const int linha = atual.isValid() ? atual.row() : 0;
            // With 5 columns, column 4 leads to (4 + 1) % 5 = 0 on the same row. Without a current
            // cell the selection starts at row 0, column 0.
            const int coluna = atual.isValid() ? (atual.column() + 1) % m->columnCount() : 0;
            grade->setCurrentIndex(m->index(linha, coluna));
        }
        // The key is not swallowed, so the grid still receives Enter after the column has moved.
        return false;
    }
    // These keep Enter for themselves: a new line in a text, the end of editing in a grid's cell.
    if (qobject_cast<QPlainTextEdit*>(foco) || qobject_cast<QTextEdit*>(foco) ||
        celulaDeGrade(foco))
        return false;
    focusNextChild();
    // Swallowing the key also keeps Enter from pressing the dialog's default button.
    return true;
}

}  // namespace pesagem
