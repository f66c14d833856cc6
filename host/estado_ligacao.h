#pragma once
// The health of one link (the scale, the database) as the screen shows it and an unattended run
// logs it: the situation, since when, and where or why. Every change is signalled at once for the
// screen and logged at once, up to a few lines per interval; past that, the state in force is
// logged when the interval ends, with the number of changes it stands for, so that a link that
// flaps cannot flood the log.
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

namespace pesagem {

class EstadoLigacao : public QObject {
    Q_OBJECT
public:
    // Aguardando: set up, and nothing answered yet to say whether the link works.
    enum class Situacao { Parada, Conectada, SemDados, Desconectada, Aguardando };

    // nome: how the link is called in texts ("balança", "banco de dados").
    explicit EstadoLigacao(QString nome, QObject* pai = nullptr);

    const QString& nome() const { return nome_; }
    Situacao situacao() const { return situacao_; }
    const QDateTime& desde() const { return desde_; }
    const QString& motivo() const { return motivo_; }  // host:port or device, and the error

    // A new situation or reason; the time since stays while the situation is the same.
    void definir(Situacao situacao, const QString& motivo);

    // "balança desconectada desde 10:02:03 (127.0.0.1:4001: Connection refused)"
    QString descricao() const;
    static QString textoSituacao(Situacao s);

    // At most kLinhasPorIntervalo log lines within this many milliseconds (tests shorten it).
    void definirIntervaloAnuncio(int ms) { intervaloMs_ = ms; }
    static constexpr int kLinhasPorIntervalo = 3;

signals:
    void mudou();
    void anunciar(const QString& linha);

private:
    void registrarLinha();

    QString nome_;
    Situacao situacao_ = Situacao::Parada;
    QDateTime desde_ = QDateTime::currentDateTime();
    QString motivo_;
    int intervaloMs_ = 10000;
    QTimer anuncio_;  // the line held back until the interval frees one
    QElapsedTimer relogio_;
    QList<qint64> linhas_;       // when the lines of the last interval were logged
    int mudancasPendentes_ = 0;  // changes since the last log line
};

}  // namespace pesagem
