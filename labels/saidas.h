#pragma once
// The kinds of printer output behind SaidaImpressora (used by criarSaida only).
#include <QByteArray>
#include <memory>

#include "saida_impressora.h"

namespace pesagem {

QByteArray codificarSaida(const QString& texto, const QString& codificacao);

std::unique_ptr<SaidaImpressora> saidaArquivo(const QString& caminho, const QString& codificacao,
                                              const PrazosImpressora& prazos);
std::unique_ptr<SaidaImpressora> saidaFilaCups(const QString& fila, const QString& codificacao);
std::unique_ptr<SaidaImpressora> saidaPagina();
std::unique_ptr<SaidaImpressora> saidaTcp(const QString& hostPorta, const QString& codificacao,
                                          const PrazosImpressora& prazos);

// A raw job of bytes to a CUPS queue; throws pesagem::Erro with CUPS's reason.
void enviarRawCups(const QString& fila, const QByteArray& dados);

}  // namespace pesagem
