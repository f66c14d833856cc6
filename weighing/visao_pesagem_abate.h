#pragma once
// The slaughter-line carcass weighing screen: the widgets over the controller, which keeps the
// state and runs the routines.
#include <QLabel>
#include <QTableView>
#include <array>
#include <memory>

#include "controlador_pesagem.h"
#include "formulario_base.h"
#include "modelo_consulta.h"

class QFrame;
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

    QToolButton* btnEstornar;
    QToolButton* btnIniciarPesagem;
    QFrame* pnlIniciar;
    QLabel* lblMensagem;
    QLabel* lblPesoLiquido;
    QLabel* lblTara;
    QLabel* lblResumo;
    QTableView* grdClassificadas;
    QTableView* grdPrincipal;
    QWidget* Panel10;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void montarToolBar();
    QWidget* montarCabecalho();
    QWidget* montarCentro();
    QWidget* montarResumos();
    QTableView* grade(ModeloConsulta* modelo);
    ModeloConsulta* modelo(const db::TQuery& q, QList<ColunaGrade> colunas);
    void atualizarEstado();
    void atualizarListas();
    void aplicarPaineis();
    void prepararSemOperador();
    void escreverResumo();

    std::unique_ptr<InterfaceUsuario> uiPropria_;
    std::unique_ptr<ControladorPesagemAbate> controlador_;
    QList<ModeloConsulta*> modelos_;
    ModeloConsulta* modeloPrincipal_ = nullptr;
    std::array<QWidget*, ArranjoPaineis::Quantidade> paineis_{};
    QList<QPair<QLabel*, QString>> cabecalho_;
    bool mostrado_ = false;
    bool principalPendente_ = false;
};

}  // namespace pesagem
