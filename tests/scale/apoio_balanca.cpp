/*
 * Waits by polling: the event loop runs in short passes until a condition holds or time runs out,
 * so Qt code in the same thread keeps working meanwhile. The simulator's output is collected
 * through the same wait, and its lines pile up in one list that later lookups search again from
 * the start. Destructors release the pseudo-terminal and end the child process.
 */
#include "apoio_balanca.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QThread>

#include "formato_numerico.h"

namespace pesagem::teste {

bool esperarAte(const std::function<bool()>& condicao, int limiteMs) {
    QElapsedTimer t;
    t.start();
    while (!condicao()) {
        // The condition is tested before the clock, so one that already holds succeeds even with a
        // limit of 0.
        if (t.elapsed() > limiteMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

void rodarEventos(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

ParPty::ParPty() {
    termios modo{};
    // Raw mode passes bytes unchanged; otherwise the terminal could echo input and translate the
    // line ends inside frames.
    cfmakeraw(&modo);
    char nome[256] = {};
    if (::openpty(&mestre_, &escravo_, nome, &modo, nullptr) != 0)
        throw std::runtime_error("openpty");
    ::fcntl(mestre_, F_SETFL, ::fcntl(mestre_, F_GETFL) | O_NONBLOCK);
    nome_ = QString::fromLocal8Bit(nome);
}

ParPty::~ParPty() { fechar(); }

void ParPty::fechar() {
    if (mestre_ >= 0) ::close(mestre_);
    if (escravo_ >= 0) ::close(escravo_);
    // With both at -1 a second call does nothing, such as the destructor's after an explicit
    // fechar().
    mestre_ = escravo_ = -1;
}

void ParPty::escrever(const QByteArray& dados) {
    if (::write(mestre_, dados.constData(), size_t(dados.size())) != dados.size())
        throw std::runtime_error("pty write");
}

// The master is non-blocking, so read() returns -1 once nothing is left, which ends the loop
// instead of hanging the test.
QByteArray ParPty::lerDisponivel() {
    QByteArray r;
    char b[256];
    ssize_t n;
    while ((n = ::read(mestre_, b, sizeof b)) > 0) r.append(b, int(n));
    return r;
}

void InterfaceEspera::processarEventos() { QCoreApplication::processEvents(); }

void InterfaceEspera::esperar(int ms) {
    InterfaceGravada::esperar(ms);
    rodarEventos(ms);
}

void ReceptorTeste::receberLeitura(const LeituraQuadro& leitura) {
    if (pausa_leitura) return;
    registrarStringBalanca(*this, leitura.quadro);
    if (leitura.processado) leituras.push_back({leitura.peso, leitura.estavel});
    if (aoDespachar) aoDespachar();
}

QList<double> ReceptorTeste::pesosEstaveis() const {
    QList<double> r;
    double anterior = -1;
    for (const Leitura& l : leituras) {
        // An unstable reading counts as -1 and ends the run: stable 240, stable 240, moving 250,
        // stable 240 gives 240 twice.
        const double atual = l.estavel ? l.peso : -1;
        if (atual > 0 && atual != anterior) r << atual;
        anterior = atual;
    }
    return r;
}

Simulador::Simulador(const QStringList& argumentos) {
    processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo_.start(QStringLiteral(PESAGEM_BIN_DIR "/pesagem-abate-simulador-balanca"), argumentos);
}

Simulador::~Simulador() {
    processo_.kill();
    processo_.waitForFinished(5000);
}

QStringList Simulador::linhas() {
    while (processo_.canReadLine()) linhas_ << QString::fromUtf8(processo_.readLine()).trimmed();
    return linhas_;
}

QString Simulador::esperarLinha(const QString& chave, int limiteMs) {
    QString valor;
    esperarAte(
        [&] {
            processo_.waitForReadyRead(10);
            for (const QString& l : linhas())
                if (l.startsWith(chave + " ")) valor = l.mid(chave.size() + 1);
            // Lines are searched before the state is checked, so a value printed just before the
            // process exits is still found.
            return !valor.isEmpty() || processo_.state() == QProcess::NotRunning;
        },
        limiteMs);
    return valor;
}

QList<double> Simulador::carcacas() {
    QList<double> r;
    for (const QString& l : linhas())
        if (l.startsWith("carcass ")) r << l.section(' ', 2, 2).toDouble();
    return r;
}

int portaTcpLivre() {
    for (int tentativa = 0; tentativa < 200; ++tentativa) {
        // Above 32767, where a signed 16-bit port would wrap: every link test covers it.
        const int porta = 32768 + int(QRandomGenerator::global()->bounded(32000));
        // The probe socket closes on return, which frees the port for the caller.
        QTcpServer s;
        if (s.listen(QHostAddress::Any, quint16(porta))) return porta;
    }
    throw std::runtime_error("no free TCP port above 32767");
}

}  // namespace pesagem::teste
