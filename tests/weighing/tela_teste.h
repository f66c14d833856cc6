#pragma once
// The weighing screen's controller on a small demo plant day, with a recording user interface
// and frames written as the demo scale sends them.
#include <QSignalSpy>
#include <memory>

#include "controlador_pesagem.h"
#include "demo.h"
#include "fixture.h"
#include "funcoes.h"
#include "interface_gravada.h"

namespace pesagem::teste {

// The 12 characters after the start character: stability, six digits with one implied decimal.
inline QString quadro(double kg, bool estavel) {
    return QString("%1%2 kg\r\n").arg(estavel ? 'E' : 'M').arg(qRound(kg * 10), 6, 10, QChar('0'));
}

// A frame as the screen's scale link hands it on: read by the link's parser, then weighed.
inline void entregar(ControladorPesagemAbate& c, const QString& frame) {
    c.receberLeitura(c.balanca().lerQuadro(frame));
}
// The reading the screen's link makes of a frame, for the weighing routine called directly.
inline LeituraQuadro lido(ControladorPesagemAbate& c, const QString& frame) {
    return c.balanca().lerQuadro(frame);
}

class TesteTela : public TesteBanco {
protected:
    void SetUp() override {
        TesteBanco::SetUp();
        db::OpcoesDemo o;
        o.animais = animais;
        o.semente = 3;
        o.data = dataHoraServidor().date();
        o.estacao = nomeEstacao();
        o.portaBalanca = 9;  // nothing listens there: these tests hand frames in directly
        o.portaImpressora.clear();  // no labels unless a test sets up a printer
        db::criarDemo(conexao(), o);
    }
    void TearDown() override {
        tela.reset();
        TesteBanco::TearDown();
    }
    ControladorPesagemAbate& abrir() {
        tela = std::make_unique<ControladorPesagemAbate>(conexao(), ui);
        tela->FormCreate();
        tela->FormShow();
        return *tela;
    }
    // Starts weighing and arms the station with an empty scale.
    void iniciar() {
        tela->btnIniciarPesagemClick();
        ui.caixas.clear();  // the warnings of the scale link that nobody serves
        entregar(*tela, quadro(0, true));
    }
    // A carcass arriving, settling and being recorded.
    void pesar(double kg) {
        entregar(*tela, quadro(kg, false));
        entregar(*tela, quadro(kg, true));
        entregar(*tela, quadro(0, true));
    }
    // Weight recorded for a scale reading: factor "P" 1 x 0.5 %, interval 0.1 kg, tare by species.
    double esperado(double kg, int especie) const {
        const double deduzido = kg - kg * 1 * 0.5 / 100;
        const double arredondado = std::floor(deduzido * 10 + 0.5) / 10;
        return arredondado - (especie == 1 ? 1.5 : 1.2);
    }

    int animais = 6;
    InterfaceGravada ui;
    std::unique_ptr<ControladorPesagemAbate> tela;
};

}  // namespace pesagem::teste
