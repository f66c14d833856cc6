#pragma once
// What the client's files share: reading the service's replies and the messages of errors.
#include <QString>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "erros.h"
#include "transporte_http.h"

namespace pesagem::ecotrace {

inline const QString kSocketError = QStringLiteral("Socket Error - Servidor não Localizado");

inline QString socketOuMensagem(const QString& mensagem) {
    return mensagem.toUpper().contains("SOCKET ERROR") ? kSocketError : mensagem;
}

// A member's value as text: a string as it is, anything else as its JSON.
inline QString comoTexto(const nlohmann::json& v) {
    return QString::fromStdString(v.is_string() ? v.get<std::string>() : v.dump());
}

inline nlohmann::json objetoOuNulo(const QByteArray& texto) {
    nlohmann::json j =
        nlohmann::json::parse(texto.constData(), texto.constData() + texto.size(), nullptr, false);
    return j.is_object() ? j : nlohmann::json();
}

// The message of an error reply: the first of the members present.
inline QString membroDeErro(const QByteArray& corpo, std::initializer_list<const char*> membros) {
    const nlohmann::json j = objetoOuNulo(corpo);
    if (j.is_null()) return {};
    for (const char* m : membros)
        if (j.contains(m)) return comoTexto(j[m]);
    return {};
}

// What a person reads of a reply's body: on one line, its first characters only.
inline QString trecho(const QByteArray& corpo, int maximo = 300) {
    const QString t = QString::fromUtf8(corpo).simplified();
    return t.size() > maximo ? t.left(maximo) + QStringLiteral("…") : t;
}

// The log keeps the first few kilobytes of a reply: enough to read, never a whole page.
constexpr int kMaximoNoLog = 4096;
inline QString cortarParaLog(const QString& texto) {
    if (texto.size() <= kMaximoNoLog) return texto;
    return texto.left(kMaximoNoLog) +
           QStringLiteral("… [cortado: %1 caracteres ao todo]").arg(texto.size());
}

// An error status without a message of the service's own: a redirect says where it points, a
// success status other than 200 says so, an empty body says the status.
inline QString textoDoStatus(const ErroStatusHttp& e) {
    if (e.redirecionamento())
        return QStringLiteral(
                   "Redirecionado (HTTP %1) para %2; redirecionamentos não são "
                   "seguidos: corrija o endereço registrado")
            .arg(e.status())
            .arg(e.destino().isEmpty() ? QStringLiteral("um destino não informado") : e.destino());
    const QString t = trecho(e.corpo());
    if (e.status() > 200 && e.status() < 300)
        return QStringLiteral("Resposta HTTP %1 em vez de 200").arg(e.status()) +
               (t.isEmpty() ? QString() : ": " + t);
    return t.isEmpty() ? QStringLiteral("HTTP %1 sem corpo").arg(e.status()) : t;
}

// The message of an error status: the service's own member unless it redirected.
inline QString mensagemDoStatus(const ErroStatusHttp& e,
                                std::initializer_list<const char*> membros) {
    const QString m = e.redirecionamento() ? QString() : membroDeErro(e.corpo(), membros);
    return m.isEmpty() ? textoDoStatus(e) : m;
}

inline QString mensagemDe(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const Erro*>(&e)) return erro->mensagem();
    return QString::fromUtf8(e.what());
}

}  // namespace pesagem::ecotrace
