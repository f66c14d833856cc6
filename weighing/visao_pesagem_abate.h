#pragma once
// The slaughter-line carcass weighing screen: the widgets over the controller, which keeps the
// state and runs the routines. Laid out to be read from the line: the live weight largest, the
// status line with a colour per state, the next side always in view, lists that scroll instead
// of squeezing their columns.
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <array>
#include <memory>

#include "controlador_pesagem.h"
#include "formulario_base.h"
#include "grade_consulta.h"
#include "modelo_consulta.h"
#include "mostrador_peso.h"

class QFrame;
class QScrollArea;
class QToolButton;

namespace pesagem {

class InterfaceUsuario;

class TF_PesagemAbateNovo : public TF_Single_Form5 {
    Q_OBJECT
public:
    // The screen works on the connection of the alias "Data_Base". Without a user interface of
    // its own it shows real boxes, or writes them out when the station runs unattended.
    explicit TF_PesagemAbateNovo(QWidget* dono = nullptr, InterfaceUsuario* ui = nullptr);
    ~TF_PesagemAbateNovo() override;

    ControladorPesagemAbate& controlador() { return *controlador_; }
    void B_SairClick() override;

    // The state of the status line, told by the controller's phase or the text in its place.
    EstadoStatus estadoStatus() const;

    // The widgets, for tests that look at what the operator sees.
    QToolButton* btnEstornar() const { return btnEstornar_; }
    QToolButton* btnPreviaEtiqueta() const { return btnPreviaEtiqueta_; }
    QToolButton* btnIniciarPesagem() const { return btnIniciarPesagem_; }
    QFrame* pnlIniciar() const { return pnlIniciar_; }
    QLabel* lblMensagem() const { return lblMensagem_; }
    MostradorPeso* lblPesoLiquido() const { return lblPesoLiquido_; }
    QLabel* lblTara() const { return lblTara_; }
    QLabel* lblProximaCarcaca() const { return lblProximaCarcaca_; }
    QLabel* lblResumo() const { return lblResumo_; }
    GradeConsulta* grdClassificadas() const { return grdClassificadas_; }
    GradeConsulta* grdPrincipal() const { return grdPrincipal_; }
    GradeConsulta* grdResumoDia() const { return grdResumoDia_; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void retraduzir() override;

private:
    void montarToolBar();
    QWidget* montarCabecalho();
    QWidget* montarCentro();
    QWidget* montarPeso(QWidget* pai);
    QWidget* montarResumos();
    void montarPaineisLote();
    void montarTotais();
    GradeConsulta* grade(const db::TQuery& q, QList<ColunaGrade> colunas, bool inteira,
                         QWidget* pai);
    QLabel* titulo(const char* texto, QWidget* pai);
    void agendarEstado();
    QString estadoDiscreto() const;
    void atualizarEstado();
    void atualizarListas();
    void atualizarProxima();
    void aplicarPaineis();
    void ajustarPainelIniciar();
    void ajustarToolBar();
    // Every text of the screen at its drawn size times escala.
    void aplicarEscala(double escala);
    void fixarTamanhoMinimo();
    void abrirNaTela();
    void prepararSemOperador();
    void escreverResumo();
    void escreverSaidaRastreabilidade();
    void capturarTela();
    void mostrarPreviaEtiqueta();

    QToolButton* btnEstornar_ = nullptr;
    QToolButton* btnPreviaEtiqueta_ = nullptr;  // the label of the last side weighed here, drawn
    QToolButton* btnIniciarPesagem_ = nullptr;
    QFrame* pnlIniciar_ = nullptr;
    QLabel* lblMensagem_ = nullptr;
    MostradorPeso* lblPesoLiquido_ = nullptr;
    QLabel* lblTara_ = nullptr;
    QLabel* lblProximaCarcaca_ = nullptr;  // the next side: lot, kill sequence, side, species
    QLabel* lblResumo_ = nullptr;
    GradeConsulta* grdClassificadas_ = nullptr;
    GradeConsulta* grdPrincipal_ = nullptr;
    GradeConsulta* grdResumoDia_ = nullptr;
    QWidget* painelResumos_ = nullptr;  // the lot's summary panels, side by side

    std::unique_ptr<InterfaceUsuario> uiPropria_;
    InterfaceUsuario* ui_ = nullptr;
    std::unique_ptr<ControladorPesagemAbate> controlador_;
    QList<ModeloConsulta*> modelos_;
    ModeloConsulta* modeloPrincipal_ = nullptr;
    std::array<GradeConsulta*, ArranjoPaineis::Quantidade> paineis_{};
    QList<QPair<QLabel*, QString>> cabecalho_;
    QList<QPair<QLabel*, const char*>> titulos_;  // captions and their texts as written
    QScrollArea* rolagemResumos_ = nullptr;
    QFrame* separador_ = nullptr;
    double escala_ = 1.0;  // the text scale in force
    bool mostrado_ = false;
    bool principalPendente_ = false;
    int painelPintado_ = -1;    // the start panel's colour in force: 1 weighing, 0 stopped
    int destaquePintado_ = -1;  // the grids' green row drawn for: 1 just recorded, 0 next side
    // A scale may send thousands of frames a second: the display follows the newest reading at
    // the screen's own rate, so that painting never holds the link back.
    QTimer timerEstado_;
    QElapsedTimer ultimoEstado_;
    QString estadoMostrado_;  // estadoDiscreto() when last drawn
};

}  // namespace pesagem
