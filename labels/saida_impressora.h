#pragma once
// Printer output: label text handed to a printer by the name of a port. Every way of reaching a
// printer is one SaidaImpressora; resolverPorta is the only code that reads a port text.
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

#include "db/configuracao.h"
#include "db/erros.h"

namespace pesagem {

class SaidaImpressora {
public:
    virtual ~SaidaImpressora() = default;
    virtual void abrir() = 0;
    virtual void escrever(const QString& texto) = 0;
    virtual void fechar() = 0;
};

// A port that could not be opened, written or closed. Its message is the one the operator knows
// ("Problemas ao abrir conexão com a porta ... da impressora !"); the reason says why.
class FalhaPorta : public Erro {
public:
    FalhaPorta(const QString& mensagem, QString porta, QString motivo, bool foraDoAr = false)
        : Erro(mensagem),
          porta_(std::move(porta)),
          motivo_(std::move(motivo)),
          foraDoAr_(foraDoAr) {}
    const QString& porta() const { return porta_; }
    const QString& motivo() const { return motivo_; }
    // Not tried: the port was already known down, and the operator already told.
    bool foraDoAr() const { return foraDoAr_; }

private:
    QString porta_, motivo_;
    bool foraDoAr_;
};

// enviarImpressora (label text in UTF-8) or enviarArquivoImpressora (a register file, ANSI).
enum class OperacaoImpressao { Texto, Arquivo };

struct DestinoImpressora {
    enum class Tipo {
        Spool,     // raw job to the first CUPS queue whose name holds alvo, else the current one
        Pagina,    // plain-text pages on the current CUPS queue
        FilaCups,  // raw job to the CUPS queue alvo
        Tcp,       // raw bytes to alvo = HOST:PORT
        Arquivo    // a device, FIFO or plain file at path alvo
    };
    Tipo tipo;
    QString alvo;
};

// The words GENERIC (case ignored, text operation only), TSPRN and PRN (file operation only),
// tcp://HOST:PORT, cups:QUEUE, the Windows names of the settings table; anything else is a path.
// Throws pesagem::Erro for a Windows name the table does not map.
DestinoImpressora resolverPorta(const QString& porta, OperacaoImpressao operacao,
                                const QList<QPair<QString, QString>>& portasWindows);

// Time-outs of a network printer and of a device or FIFO that does not take the text.
struct PrazosImpressora {
    int conexaoMs = 3000;
    int escritaMs = 5000;
};

std::unique_ptr<SaidaImpressora> criarSaida(const DestinoImpressora& destino,
                                            const QString& codificacao,
                                            const PrazosImpressora& prazos);

// Writes the text and CR LF to the port in UTF-8; blank text is not sent. Throws FalhaPorta.
void enviarImpressora(const QString& texto, const QString& porta, const db::Configuracao& config,
                      const PrazosImpressora& prazos = {});
// A raw job through CUPS, no line end added; selects the printer for the process. Never fails.
void imprimirSpoolRaw(const QString& fragmento, const QString& texto);
// Sends the lines of a register file, joined, and CR LF in the ANSI code page. A missing or empty
// file sends nothing. Throws pesagem::Erro with the file message, FalhaPorta for the port.
bool enviarArquivoImpressora(const QString& arquivo, const QString& porta,
                             const db::Configuracao& config, const PrazosImpressora& prazos = {});

QString mensagemPorta(const QString& porta);

// The CUPS queue the process prints to: the one imprimirSpoolRaw selected, else CUPS's default.
QString impressoraAtual();

}  // namespace pesagem
