/*
 * Shows a weight in the largest bold digits its label can hold, and maps each status to a pair of
 * colours. Every resize repeats the font search, which measures a fixed sample text, so the size
 * depends on the room and not on the current weight.
 */
#include "mostrador_peso.h"

#include <QFontMetrics>

namespace pesagem {

namespace {
const int kAlturaMinima = 40;
const int kAlturaMaxima = 260;
}  // namespace

MostradorPeso::MostradorPeso(const QString& texto, QWidget* pai) : QLabel(texto, pai) {
    setAlignment(Qt::AlignCenter);
    // Without this the label would not paint the Window colour that definirCor sets.
    setAutoFillBackground(true);
    QFont f = font();
    f.setBold(true);
    // A size in pixels is needed from the start: font().pixelSize() returns -1 for a font set in
    // points.
    f.setPixelSize(kAlturaMinima);
    setFont(f);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MostradorPeso::definirCor(const QColor& cor) {
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(12, 12, 12));
    p.setColor(QPalette::WindowText, cor);
    setPalette(p);
}

// Measured at the smallest font, not the current one; otherwise grown digits would raise the
// minimum and keep the label from shrinking again. The 16 and 8 match the margin in ajustarFonte.
QSize MostradorPeso::minimumSizeHint() const {
    QFont f = font();
    f.setPixelSize(kAlturaMinima);
    const QFontMetrics m(f);
    return {m.horizontalAdvance(modelo_) + 16, m.height() + 8};
}

QSize MostradorPeso::sizeHint() const { return minimumSizeHint() * 2; }

void MostradorPeso::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    ajustarFonte();
}

// The largest pixel size at which the widest weight fits the label with a margin.
void MostradorPeso::ajustarFonte() {
    QFont f = font();
    // baixo is the answer so far and alto the largest size still possible. The minimum is taken
    // untested, so a very small label still gets 40.
    int baixo = kAlturaMinima, alto = kAlturaMaxima;
    const QSize area = contentsRect().size() - QSize(16, 8);
    while (baixo < alto) {
        // Rounding up guarantees progress: with 40 and 41 left it tries 41, whereas rounding down
        // would try 40 forever.
        const int meio = (baixo + alto + 1) / 2;
        f.setPixelSize(meio);
        const QFontMetrics m(f);
        if (m.horizontalAdvance(modelo_) <= area.width() && m.height() <= area.height())
            baixo = meio;
        else
            alto = meio - 1;
    }
    if (font().pixelSize() == baixo) return;
    f.setPixelSize(baixo);
    setFont(f);
}

CoresStatus coresStatus(EstadoStatus estado) {
    // Each pair reads at a contrast of at least 5 to 1.
    const QColor amarelo(255, 221, 0), vermelho(200, 0, 0);
    switch (estado) {
        case EstadoStatus::Aguardando:
            return {QColor(38, 50, 56), amarelo};
        case EstadoStatus::Estabilizando:
            return {QColor(110, 44, 0), amarelo};
        case EstadoStatus::Confirmando:
            return {QColor(13, 42, 110), amarelo};
        case EstadoStatus::Confirmado:
            return {QColor(0, 90, 30), amarelo};
        case EstadoStatus::Erro:
            return {QColor(255, 240, 240), vermelho};
        // Both take the return after the switch, which gives the same colours as Aguardando.
        case EstadoStatus::Vazio:
        case EstadoStatus::Outro:
            break;
    }
    return {QColor(38, 50, 56), amarelo};
}

}  // namespace pesagem
