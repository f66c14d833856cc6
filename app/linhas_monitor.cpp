/*
 * Words the monitor's events for people to read. linhaMonitor puts the time in front and chooses
 * the text by event type, calling on leituraMonitor and quadrosPorSegundo for a frame, while
 * recusados sums up refusals from the monitor itself. No state is kept between calls.
 */
#include "linhas_monitor.h"

#include <QStringList>

#include "captura_balanca.h"
#include "textos.h"

namespace pesagem::programa {

namespace {
// Negative decimais count as 0: 250.4 with -1 gives "250".
QString numero(double v, int decimais) { return QString::number(v, 'f', std::max(0, decimais)); }
}  // namespace

QString leituraMonitor(const LeituraQuadro& l, int decimais) {
    // Tested before processado, so that a refused frame shows its reason and not just that it was
    // not read.
    if (l.recusado())
        return Textos::tr("recusado (%1): o peso e a estabilidade anteriores ficam")
            .arg(textoMotivoRecusa(l.recusa));
    if (!l.processado) return Textos::tr("não lido: o peso e a estabilidade anteriores ficam");
    return Textos::tr("%1 kg | %2 | zero %3")
        .arg(numero(l.peso, decimais), l.estavel ? Textos::tr("estável") : Textos::tr("instável"),
             l.zero() ? Textos::tr("sim") : Textos::tr("não"));
}

QString recusados(const MonitorBalanca& fonte) {
    QStringList motivos;
    for (const auto& [motivo, n] : fonte.recusadosPorMotivo())
        motivos << QStringLiteral("%1 %2").arg(textoMotivoRecusa(motivo)).arg(n);
    // The count fills %n and also lets a translation choose singular or plural.
    return Textos::tr("%n recusado(s)", nullptr, fonte.recusados()) +
           (motivos.isEmpty() ? QString() : " (" + motivos.join(", ") + ")");
}

QString quadrosPorSegundo(double qps) {
    // A negative rate means none is known yet; 0 is a real rate and prints as 0.0.
    return qps >= 0 ? Textos::tr("%1 quadros/s").arg(numero(qps, 1)) : Textos::tr("- quadros/s");
}

QString linhaMonitor(const EventoMonitor& e, int decimais) {
    QString texto;
    switch (e.tipo) {
        case EventoMonitor::Tipo::Bytes:
            texto = Textos::tr("+%1 bytes").arg(e.bytes.size()) + "  " + bytesVisiveis(e.bytes);
            break;
        case EventoMonitor::Tipo::Quadro:
            // A negative desde marks the first frame, which has no earlier one to measure from.
            texto = Textos::tr("quadro | %1 | %2")
                        .arg(bytesVisiveis(e.leitura.quadro.toLatin1()),
                             leituraMonitor(e.leitura, decimais)) +
                    " | " + quadrosPorSegundo(e.quadrosPorSegundo) + " | " +
                    (e.desde < 0 ? Textos::tr("primeiro quadro")
                                 : Textos::tr("%1 ms desde o anterior").arg(e.desde));
            break;
        case EventoMonitor::Tipo::Ligacao:
            texto = e.ligacao;
            break;
        case EventoMonitor::Tipo::Silencio:
            // desde is in milliseconds: 2345 prints as 2.3 s.
            texto = Textos::tr("nenhum quadro há %1 s").arg(numero(e.desde / 1000.0, 1));
            break;
    }
    return e.hora.toString("HH:mm:ss.zzz") + "  " + texto;
}

}  // namespace pesagem::programa
