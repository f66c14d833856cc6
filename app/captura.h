#pragma once
// pesagem-abate run --screenshot FILE.png [--size WxH] [--language N]: the station weighs a few
// sides of the demo day on a plant of its own (a temporary SQLite file) with the scale simulator,
// unattended, and writes a picture of its screen as it stands after the last one.
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace pesagem::programa {

// Sides recorded before the picture is taken.
constexpr int kLadosCaptura = 4;
// Seconds the whole run may take before it gives up without a picture.
constexpr int kTempoCaptura = 60;

// "WxH" as a size; an invalid size when the text is not one (or below 320x240).
QSize lerTamanho(const QString& texto);

// The demo plant and its scale for the picture: created on construction, the simulator stopped
// and the files removed on destruction.
class PlantaCaptura {
public:
    PlantaCaptura();  // throws pesagem::Erro when the plant or the simulator cannot be set up
    ~PlantaCaptura();
    PlantaCaptura(const PlantaCaptura&) = delete;
    PlantaCaptura& operator=(const PlantaCaptura&) = delete;
    QString url() const { return url_; }

private:
    QTemporaryDir pasta_;
    QProcess simulador_;
    QString url_;
};

// What the screen reads to take the picture when the sides are recorded.
void pedirCaptura(const QString& arquivo, const QSize& tamanho);

}  // namespace pesagem::programa
