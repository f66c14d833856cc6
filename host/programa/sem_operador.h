#pragma once
// Unattended running (a kiosk, or a plant trying a new scale): no display, every box written to
// standard error, weighing started as soon as the screen shows, and an exit code that says
// whether the sides asked for were recorded in time.
#include <QObject>
#include <QTimer>

namespace pesagem::db {
class TDatabase;
}

namespace pesagem::programa {

bool semOperadorPedido(int argc, char** argv);
// Offscreen platform and the settings the station's screen reads to run by itself; must run
// before the application object exists.
void prepararSemOperador();

// Counts the sides recorded today while the screen runs and enforces the time limit.
class Vigia : public QObject {
    Q_OBJECT
public:
    Vigia(db::TDatabase& banco, int pararApos, int tempoLimiteSegundos);
    // 0 when the sides asked for were recorded, 4 when the time limit came first.
    int resultado();

private:
    int ladosPesadosHoje();

    db::TDatabase& banco_;
    int pararApos_;
    int antes_ = 0;
    QTimer limite_;
};

}  // namespace pesagem::programa
