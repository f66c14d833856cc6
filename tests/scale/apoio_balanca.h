#pragma once
// What the scale tests share: a pseudo-terminal pair, a receiver that weighs the frames it is
// given, a user interface that really waits, the scale simulator as a child process.
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <functional>
#include <memory>

#include "balanca.h"
#include "conexao_balanca.h"
#include "interface_gravada.h"

namespace pesagem::teste {

// Runs the event loop until the condition holds or the limit passes; true if it held.
bool esperarAte(const std::function<bool()>& condicao, int limiteMs = 10000);
void rodarEventos(int ms);

// A raw pseudo-terminal pair; the slave stays open here too, so the station may close and
// reopen it without hanging the line up.
class ParPty {
public:
    ParPty();
    ~ParPty();
    const QString& escravo() const { return nome_; }
    void escrever(const QByteArray& dados);
    QByteArray lerDisponivel();  // what the station wrote, without waiting
    void fechar();               // the device vanishes

private:
    int mestre_ = -1, escravo_ = -1;
    QString nome_;
};

// The recorded interface, except that waits and event-loop runs are real.
class InterfaceEspera : public InterfaceGravada {
public:
    void processarEventos() override;
    void esperar(int ms) override;
};

// Weighs each dispatched frame as the weighing screen's dispatch does.
class ReceptorTeste : public ReceptorBalanca {
public:
    struct Leitura {
        double peso;
        bool estavel;
    };
    QList<Leitura> leituras;
    bool emPesagem = true;              // what pesando() answers: the link is watched and reopened
    std::function<void()> aoDespachar;  // after each weighed frame, as the weighing lets events run
    void receberLeitura(const LeituraQuadro& leitura) override;
    bool pesando() const override { return emPesagem; }
    // The stable weights above zero, each run of equal ones counted once.
    QList<double> pesosEstaveis() const;
};

// The scale simulator; its output lines as they come.
class Simulador {
public:
    explicit Simulador(const QStringList& argumentos);
    ~Simulador();
    // The value of the first line that starts with chave ("pty", "tcp"); empty on failure.
    QString esperarLinha(const QString& chave, int limiteMs = 10000);
    QStringList linhas();
    QList<double> carcacas();  // weights of the "carcass N W" lines so far

private:
    QProcess processo_;
    QStringList linhas_;
};

// A TCP port that fits the station's 16-bit field and was free a moment ago.
int portaTcpLivre();

}  // namespace pesagem::teste
