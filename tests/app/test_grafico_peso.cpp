// The monitor window's weight chart, fed by the monitor's source: its points are the frames'
// readings, and it marks a confirmation where the weighing routine would confirm: the first
// settled reading over the minimum once the scale went below it, and no other until it goes
// below again.
#include <gtest/gtest.h>

#include <QImage>

#include "grafico_peso.h"
#include "janela_monitor.h"

using namespace pesagem;

namespace {
LeituraQuadro leitura(double peso, bool estavel) {
    LeituraQuadro l;
    l.quadro = QString::number(peso);
    l.processado = true;
    l.peso = peso;
    l.estavel = estavel;
    return l;
}
}  // namespace

TEST(GraficoPeso, confirmaOndeARotinaDePesagemConfirmaria) {
    MonitorBalanca fonte;
    qint64 agora = 0;
    fonte.relogio = [&] { return agora; };
    programa::JanelaMonitor janela(fonte, "teste", 1, 500, nullptr, 50);
    auto* grafico = janela.findChild<programa::GraficoPeso*>("graficoPeso");
    ASSERT_NE(grafico, nullptr);
    struct Passo {
        double peso;
        bool estavel;
    };
    // Empty, a carcass that settles (confirms once, though it stays settled), a wobble above the
    // minimum (no new confirmation), the hook leaves (below 50), the next carcass settles.
    const Passo passos[] = {{0, true},     {120, false},  {240, false},  {240.5, true},
                            {240.5, true}, {241, false},  {240.5, true}, {30, false},
                            {232, false},  {231.5, true}, {231.5, true}};
    for (const Passo& p : passos) {
        agora += 200;
        fonte.quadroLido(leitura(p.peso, p.estavel));
    }
    // A frame the parser could not read is no point.
    LeituraQuadro recusado;
    recusado.quadro = "lixo";
    recusado.recusa = MotivoRecusa::CampoInvalido;
    fonte.quadroLido(recusado);

    ASSERT_EQ(grafico->pontos().size(), std::size(passos));
    for (size_t i = 0; i < std::size(passos); ++i) {
        EXPECT_DOUBLE_EQ(grafico->pontos()[i].peso, passos[i].peso);
        EXPECT_EQ(grafico->pontos()[i].estavel, passos[i].estavel);
    }
    ASSERT_EQ(grafico->confirmacoes().size(), 2u);
    EXPECT_EQ(grafico->confirmacoes()[0].ms, 800);  // the first settled 240.5
    EXPECT_DOUBLE_EQ(grafico->confirmacoes()[0].peso, 240.5);
    EXPECT_EQ(grafico->confirmacoes()[1].ms, 2000);
    EXPECT_DOUBLE_EQ(grafico->confirmacoes()[1].peso, 231.5);

    // Drawn: the line, the settled shading and the confirmation marks are on the picture.
    grafico->resize(900, 300);
    const QImage imagem = grafico->grab().toImage();
    auto tem = [&](QColor cor) {
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                if (imagem.pixelColor(x, y) == cor) return true;
        return false;
    };
    EXPECT_TRUE(tem(QColor(20, 45, 95)));     // the weight line
    EXPECT_TRUE(tem(QColor(200, 235, 200)));  // a settled stretch
    EXPECT_TRUE(tem(QColor(10, 130, 10)));    // a confirmation

    // Only the last 30 seconds are kept.
    agora += 60000;
    fonte.quadroLido(leitura(0, true));
    EXPECT_EQ(grafico->pontos().size(), 1u);
    EXPECT_TRUE(grafico->confirmacoes().empty());
}
