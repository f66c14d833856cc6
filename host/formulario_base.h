#pragma once
// The base screen of every screen of the library: a white title toolbar on top, B_Sair, Escape
// through Sair1 (which clicks B_Sair, so a screen's own exit runs), and Enter as in the plant's
// other programs: it moves to the next field, cycles a grid's column, and keeps its meaning in
// multi-line texts.
#include <QDialog>

class QAction;
class QFrame;
class QKeyEvent;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace pesagem {

class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* pai = nullptr);

    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QWidget* ToolBar1;  // controls placed by organizarToolBar, in the order of their "tag"
    QFrame* Bevel_Panel;
    QWidget* Conteudo;  // the screen's own area under the toolbar

    // A toolbar button as high as the bar's buttons (26 pixels unless the screen asks for more)
    // and 70 wide, wider when its text needs it, with its place on the bar.
    QToolButton* novoBotaoToolBar(const QString& nome, const QString& texto, const QString& dica,
                                  int tag);
    // Widens a toolbar button to its text after the text changed (at least 70 pixels).
    void ajustarLarguraBotao(QToolButton* botao) const;
    // A screen used with gloves asks for taller buttons; the bar grows with them. Buttons
    // already made are resized by ajustarLarguraBotao.
    void definirAlturaBotoes(int altura);
    int alturaBotoes() const { return alturaBotoes_; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Sets every text of the screen in the active language; runs again when it changes. A
    // derived screen runs its base's first.
    virtual void retraduzir();

private:
    bool centrado_ = false;
    int alturaBotoes_ = 26;
};

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* pai = nullptr);
    ~TF_Single_Form5() override;

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    // Returns true when the key was swallowed.
    bool FormKeyPress(QWidget* foco, QKeyEvent* tecla);
    virtual void B_SairClick();
    void Sair1Click();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void retraduzir() override;
};

}  // namespace pesagem
