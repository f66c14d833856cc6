#pragma once
// The accounting inconsistencies recorded for the online accounting: a list with a row count and
// an A4 report that goes straight to the printer (to a PDF file where no printer is set up).
#include <QString>

#include "consulta.h"
#include "formulario_base.h"

class QLabel;
class QPrinter;
class QStandardItemModel;
class QTableView;
class QTextDocument;

namespace pesagem {

class InterfaceUsuario;

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(InterfaceUsuario& ui,
                                                      QWidget* dono = nullptr);

    QToolButton* B_Imprime;
    QTableView* grdInconsistencia;
    QLabel* lblTotal;  // the grid's footer: "Total:" and the row count
    db::TQuery Q_Inconsistencia;
    QString sEmpresaContabil;
    QString sPeriodoContabil;
    // Where the report goes as a PDF file when the installation has no printer.
    QString pastaRelatorio;

    void abrirInconsistencias();  // (re)opens Q_Inconsistencia and fills the grid
    QString textoLista() const;   // the grid as text, one line per row, and its footer
    void B_ImprimeClick();
    // The report as a document; the footer of each page is drawn when it is printed.
    std::unique_ptr<QTextDocument> montarRelatorio() const;
    void imprimirRelatorio(QPrinter& impressora) const;

protected:
    void retraduzir() override;

private:
    void mostrarTotal();
    InterfaceUsuario& ui_;
    QStandardItemModel* modelo_;
};

}  // namespace pesagem
