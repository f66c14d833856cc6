#pragma once
// The error form: every error that no code handles is shown here, translated by the database,
// while the raw message is kept and can be copied for support. Errors of the online accounting
// ("CTB_ONLINE") open the list of accounting inconsistencies instead.
#include <QDialog>
#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace pesagem {

class InterfaceUsuario;

// The text of an error as the operator and support read it.
QString mensagemDe(const std::exception& e);

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    // ui: where the accounting screen says where its report went.
    explicit TF_Erro(InterfaceUsuario& ui, QWidget* dono = nullptr);

    QLabel* Image1;
    QLabel* Image2;
    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;
    QString sMensagemTecnica;

    // The application's handler of errors no code handled. A failing translation propagates.
    void Translate(const std::exception& E);
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

protected:
    void changeEvent(QEvent* e) override;

private:
    void retraduzir();
    void processarContabilizacao();
    InterfaceUsuario& ui_;
};

}  // namespace pesagem
