#pragma once
// What the client's files share: reading the service's replies and the messages of errors.
#include <QString>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "erros.h"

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

inline QString mensagemDe(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const Erro*>(&e)) return erro->mensagem();
    return QString::fromUtf8(e.what());
}

}  // namespace pesagem::ecotrace
