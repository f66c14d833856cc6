#pragma once
// The traceability client's HTTP: one request at a time, synchronous, with custom headers,
// bounded by a connect time-out and a read time-out (a server that accepts and then stays silent
// or trickles fails the request once they have passed), https verified against the system's
// certificate store plus an optional extra authority. libcurl does the work.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <atomic>

#include "erros.h"

typedef void CURL;

namespace pesagem {

// The service answered with a status other than 200; its body is kept, and where a redirect
// points (redirects are never followed: the registered address is what is meant).
class ErroStatusHttp : public Erro {
public:
    ErroStatusHttp(long status, QByteArray corpo, QString destino = {});
    long status() const { return status_; }
    const QByteArray& corpo() const { return corpo_; }
    bool redirecionamento() const { return status_ >= 300 && status_ < 400; }
    const QString& destino() const { return destino_; }  // a redirect's Location, or empty

private:
    long status_;
    QByteArray corpo_;
    QString destino_;
};

// No answer: the connection, TLS, a time-out, a reply too long to read. Connection failures
// read "Socket Error # ...".
class ErroConexaoHttp : public Erro {
public:
    using Erro::Erro;
};

// The request was given up because its owner is stopping (see interromper): not a failure of
// the service, and no attempt to log.
class EnvioInterrompido : public Erro {
public:
    EnvioInterrompido() : Erro(QStringLiteral("Envio interrompido")) {}
};

// An address against the URL of the request before it: a full URL stays as it is.
QString resolverEndereco(const QString& base, const QString& endereco);

class TransporteHttp {
public:
    TransporteHttp(int ConnectTimeoutMs = 1000, int ReadTimeoutMs = 1000);
    ~TransporteHttp();
    TransporteHttp(const TransporteHttp&) = delete;
    TransporteHttp& operator=(const TransporteHttp&) = delete;

    void limparCabecalhos() { cabecalhos_.clear(); }
    void adicionarCabecalho(const QString& nome, const QString& valor);
    // A PEM file of a further authority trusted besides the system's store; empty for none.
    void definirArquivoCA(const QString& arquivo) { arquivoCA_ = arquivo; }

    // Sends one request and returns the body of a reply with status 200. A relative address is
    // resolved against the URL of the previous request. Throws ErroStatusHttp or ErroConexaoHttp.
    // A reply is read up to kMaximoResposta bytes; a longer one is a failure of its own.
    QByteArray enviar(const QByteArray& metodo, const QString& endereco, const QByteArray& corpo);
    const QString& ultimaUrl() const { return ultimaUrl_; }

    static constexpr qsizetype kMaximoResposta = 1024 * 1024;

    int ConnectTimeout;  // ms
    int ReadTimeout;     // ms
    // Set from another thread to give up the request in progress at once (EnvioInterrompido).
    const std::atomic<bool>* interromper = nullptr;

private:
    void configurarTls();
    QByteArray autoridades();  // the system's bundle followed by the extra authority

    CURL* curl_;
    QList<QPair<QString, QString>> cabecalhos_;
    QString arquivoCA_;
    QString ultimaUrl_;
    QString caCarregado_;
    QDateTime caModificado_;
    QByteArray caBlob_;
};

}  // namespace pesagem
