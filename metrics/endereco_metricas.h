#pragma once
// Where a station serves its metrics: `run --metrics` and the setting metrics/listen. A bare port
// is on loopback: the endpoint reaches beyond the machine only when the address says so.
#include <QString>
#include <optional>

namespace pesagem::metricas {

struct EnderecoMetricas {
    QString host = QStringLiteral("127.0.0.1");  // a name or an address; IPv6 without brackets
    int porta = 0;                               // 0: any free port, said on the station's line

    // "PORT", "HOST:PORT" or "[IPV6]:PORT". Empty text: none. A wrong one: none, with why.
    static std::optional<EnderecoMetricas> ler(const QString& texto, QString* erro = nullptr);
    QString texto() const;  // HOST:PORT, brackets around an IPv6 address
};

}  // namespace pesagem::metricas
