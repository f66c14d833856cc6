// What the label classes' boxes say: one catalogue context, read in the station's language.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>

#include "db/erros.h"

namespace pesagem::textos_etiqueta {

inline const char* const kAdvertencia =
    QT_TRANSLATE_NOOP("pesagem::TImprimeEtqClass", ".:: Advertência ::.");

inline QString traduzir(const char* texto) {
    return QCoreApplication::translate("pesagem::TImprimeEtqClass", texto);
}

inline QString mensagemDe(const std::exception& e) {
    const auto* erro = dynamic_cast<const Erro*>(&e);
    return erro ? erro->mensagem() : QString::fromUtf8(e.what());
}

}  // namespace pesagem::textos_etiqueta
