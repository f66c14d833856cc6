#pragma once
// The monitor's events as lines of text: the terminal prints them and the window lists them, so
// that both show the same reading of the same bytes.
#include <QString>

#include "monitor_balanca.h"

namespace pesagem::programa {

// An event as a line, with its time of day in front ("HH:mm:ss.zzz  ...").
QString linhaMonitor(const EventoMonitor& e, int decimais);
// A frame's reading alone: "250.4 kg | estável | zero não", or that it was not read or refused.
QString leituraMonitor(const LeituraQuadro& l, int decimais);
QString quadrosPorSegundo(double qps);
// The frames refused so far and why: "3 recusado(s) (fim errado 2, campo de peso inválido 1)".
QString recusados(const MonitorBalanca& fonte);

}  // namespace pesagem::programa
