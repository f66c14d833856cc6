#pragma once
// What the operator reads from a distance: the net weight as an indicator shows it (bright digits
// on black, as large as the room allows) and the status line with a colour per state.
#include <QColor>
#include <QLabel>

namespace pesagem {

// A label whose bold digits grow or shrink to fill it, up to alturaMaxima pixels high. The text
// width it reserves is that of modelo, so the digits do not jump as the weight changes.
class MostradorPeso : public QLabel {
    Q_OBJECT
public:
    explicit MostradorPeso(const QString& texto, QWidget* pai = nullptr);
    void definirCor(const QColor& cor);
    int alturaDigitos() const { return font().pixelSize(); }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ajustarFonte();
    QString modelo_ = QStringLiteral("-0000.0");
};

// The states the status line tells apart, each with its own background. Texts stay yellow, and
// red for errors.
enum class EstadoStatus { Vazio, Aguardando, Estabilizando, Confirmando, Confirmado, Outro, Erro };

struct CoresStatus {
    QColor fundo, texto;
};
CoresStatus coresStatus(EstadoStatus estado);

}  // namespace pesagem
