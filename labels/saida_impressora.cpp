/*
 * Takes label text or a register file to a printer port in three steps: the port text is resolved
 * to a DestinoImpressora, a SaidaImpressora is built for it, and that output is opened, written
 * and closed. Windows port names first go through the installation's table. Both senders end in
 * escreverNaPorta, except that text for a Spool target goes straight to imprimirSpoolRaw. Failures
 * in escreverNaPorta reach the caller as FalhaPorta, which keeps the operator's message apart from
 * the reason.
 */
#include "saida_impressora.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "codificacao.h"
#include "db/erros.h"
#include "saidas.h"

namespace pesagem {

namespace {

// True for names starting with two backslashes and for device names in any case, with or without a
// final colon: "com12:" matches, "LPT10" and "COM0" do not.
bool nomeWindows(const QString& porta) {
    static const QRegularExpression dispositivo("^(LPT[1-9]|COM[1-9][0-9]*|PRN|AUX):?$",
                                                QRegularExpression::CaseInsensitiveOption);
    return porta.startsWith("\\\\") || dispositivo.match(porta).hasMatch();
}

// Reserved words are tested before the prefixes, and what is left is a path. TSPRN and PRN must
// match exactly, unlike GENERIC. The prefix is cut off, so "cups:ETIQ" gives "ETIQ".
DestinoImpressora resolverSemTabela(const QString& porta, OperacaoImpressao operacao) {
    using T = DestinoImpressora::Tipo;
    if (operacao == OperacaoImpressao::Texto && porta.compare("GENERIC", Qt::CaseInsensitive) == 0)
        return {T::Spool, QStringLiteral("Generic")};
    if (porta == "TSPRN" || (operacao == OperacaoImpressao::Arquivo && porta == "PRN"))
        return {T::Pagina, {}};
    if (porta.startsWith("tcp://", Qt::CaseInsensitive)) return {T::Tcp, porta.mid(6)};
    if (porta.startsWith("cups:", Qt::CaseInsensitive)) return {T::FilaCups, porta.mid(5)};
    return {T::Arquivo, porta};
}

void escreverNaPorta(const QString& texto, const QString& porta, OperacaoImpressao operacao,
                     const db::Configuracao& config, const PrazosImpressora& prazos,
                     const QString& codificacao) {
    try {
        // Resolving sits inside the try so that an unmapped name becomes a FalhaPorta, just like a
        // failure to open, write or close.
        auto saida = criarSaida(resolverPorta(porta, operacao, config.portasImpressora),
                                codificacao, prazos);
        saida->abrir();
        saida->escrever(texto + "\r\n");
        saida->fechar();
    } catch (const std::exception& e) {
        // Erro carries its message as a QString; for other exceptions what() is read as UTF-8.
        const auto* erro = dynamic_cast<const Erro*>(&e);
        throw FalhaPorta(mensagemPorta(porta), porta,
                         erro ? erro->mensagem() : QString::fromUtf8(e.what()));
    }
}

}  // namespace

QString mensagemPorta(const QString& porta) {
    return QCoreApplication::translate("pesagem::TImprimeEtqClass",
                                       "Problemas ao abrir conexão com a porta %1 da impressora !")
        .arg(porta);
}

DestinoImpressora resolverPorta(const QString& porta, OperacaoImpressao operacao,
                                const QList<QPair<QString, QString>>& portasWindows) {
    // PRN of a register file is the page printer before it is a Windows device name.
    if (!nomeWindows(porta) || (operacao == OperacaoImpressao::Arquivo && porta == "PRN"))
        return resolverSemTabela(porta, operacao);
    for (const auto& [nome, alvo] : portasWindows) {
        // A final colon on either side is ignored: port "LPT1:" meets entry "lpt1", and port
        // "LPT1" meets entry "LPT1:".
        if (nome.compare(porta, Qt::CaseInsensitive) != 0 &&
            nome.compare(porta + ':', Qt::CaseInsensitive) != 0 &&
            (nome + ':').compare(porta, Qt::CaseInsensitive) != 0)
            continue;
        // A target that is itself a Windows name is not looked up again, so entries cannot form a
        // loop; the search stops and the port counts as unmapped.
        if (nomeWindows(alvo)) break;
        return resolverSemTabela(alvo, operacao);
    }
    throw Erro("Porta " + porta + " sem correspondente no Linux nas configurações da instalação");
}

std::unique_ptr<SaidaImpressora> criarSaida(const DestinoImpressora& destino,
                                            const QString& codificacao,
                                            const PrazosImpressora& prazos) {
    using T = DestinoImpressora::Tipo;
    switch (destino.tipo) {
        case T::Pagina:
            return saidaPagina();
        case T::Spool:
        case T::FilaCups:
            // For Spool the fragment in alvo is not used here: the job goes to the process's
            // current queue.
            return saidaFilaCups(destino.tipo == T::Spool ? impressoraAtual() : destino.alvo,
                                 codificacao);
        case T::Tcp:
            return saidaTcp(destino.alvo, codificacao, prazos);
        case T::Arquivo:
            break;
    }
    return saidaArquivo(destino.alvo, codificacao, prazos);
}

QByteArray codificarSaida(const QString& texto, const QString& codificacao) {
    if (codificacao.compare("UTF-8", Qt::CaseInsensitive) == 0) return texto.toUtf8();
    return paraPaginaCodigo(texto, codificacao);
}

void enviarImpressora(const QString& texto, const QString& porta, const db::Configuracao& config,
                      const PrazosImpressora& prazos) {
    if (texto.trimmed().isEmpty()) return;
    DestinoImpressora destino{DestinoImpressora::Tipo::Arquivo, {}};
    try {
        // Resolved ahead of escreverNaPorta to tell Spool apart; a failure gets the same
        // FalhaPorta form as there.
        destino = resolverPorta(porta, OperacaoImpressao::Texto, config.portasImpressora);
    } catch (const Erro& e) {
        throw FalhaPorta(mensagemPorta(porta), porta, e.mensagem());
    }
    if (destino.tipo == DestinoImpressora::Tipo::Spool)
        return imprimirSpoolRaw(destino.alvo, texto);
    escreverNaPorta(texto, porta, OperacaoImpressao::Texto, config, prazos, "UTF-8");
}

// Either returns true or throws; true also covers the cases where nothing was sent.
bool enviarArquivoImpressora(const QString& arquivo, const QString& porta,
                             const db::Configuracao& config, const PrazosImpressora& prazos) {
    if (!QFileInfo::exists(arquivo)) return true;
    QString unido;
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw Erro(
                QCoreApplication::translate("pesagem::TImprimeEtqClass",
                                            "Problemas ao acessar o arquivo de impressão \"%1\"!")
                    .arg(arquivo));
        try {
            const QString texto = dePaginaCodigo(f.readAll(), config.paginaCodigo);
            static const QRegularExpression fimLinha("\r\n|\r|\n");
            // Line ends vanish without a separator: lines "A" and "B" become "AB".
            unido = texto.split(fimLinha).join(QString());
        } catch (const std::exception&) {
            throw Erro(
                QCoreApplication::translate("pesagem::TImprimeEtqClass",
                                            "Problemas ao acessar o arquivo de impressão \"%1\"!")
                    .arg(arquivo));
        }
    }
    // Also true of a file holding only line ends; spaces still count as text and are sent, unlike
    // in enviarImpressora.
    if (unido.isEmpty()) return true;
    escreverNaPorta(unido, porta, OperacaoImpressao::Arquivo, config, prazos, config.paginaCodigo);
    return true;
}

}  // namespace pesagem
