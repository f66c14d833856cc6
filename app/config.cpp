#include "config.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "ajuda.h"
#include "codificacao.h"
#include "configuracao.h"
#include "erros.h"
#include "metrics/endereco_metricas.h"
#include "textos.h"
#include "url.h"

namespace pesagem::programa {

namespace {
struct Linha {
    QString chave, valor;
    bool segredo = false;
};

QString portas(const db::Configuracao& c) {
    QStringList pares;
    for (const auto& [nome, alvo] : c.portasImpressora) pares << nome + "=" + alvo;
    return pares.join("; ");
}

// The length of the DER element at d[i] (tag, length, contents), or -1 when it does not fit.
qsizetype elementoDer(const QByteArray& d, qsizetype i) {
    if (i + 2 > d.size()) return -1;
    const auto b = [&d](qsizetype k) { return quint8(d[k]); };
    qsizetype cabecalho = 2, tamanho = b(i + 1);
    if (tamanho >= 0x80) {
        const int n = tamanho & 0x7f;
        if (n < 1 || n > 4 || i + 2 + n > d.size()) return -1;
        tamanho = 0;
        for (int k = 0; k < n; ++k) tamanho = tamanho * 256 + b(i + 2 + k);
        cabecalho += n;
    }
    return i + cabecalho + tamanho <= d.size() ? cabecalho + tamanho : -1;
}

// One or more PEM certificate blocks, each an X.509 structure (a DER sequence that holds the
// signed part, itself a sequence). Read by hand: the host program links no TLS library of Qt's.
bool certificadosPem(const QByteArray& texto) {
    static const QByteArray inicio = "-----BEGIN CERTIFICATE-----",
                            fim = "-----END CERTIFICATE-----";
    int blocos = 0;
    for (qsizetype a = texto.indexOf(inicio); a >= 0; a = texto.indexOf(inicio, a)) {
        const qsizetype b = texto.indexOf(fim, a);
        if (b < 0) return false;
        QByteArray corpo = texto.mid(a + inicio.size(), b - a - inicio.size()).simplified();
        corpo.replace(' ', "");
        const auto decodificado =
            QByteArray::fromBase64Encoding(corpo, QByteArray::AbortOnBase64DecodingErrors);
        if (!decodificado) return false;
        const QByteArray& der = *decodificado;
        if (der.isEmpty() || quint8(der[0]) != 0x30 || elementoDer(der, 0) != der.size())
            return false;
        // The signed part follows the outer header: its own sequence.
        const qsizetype dentro = 2 + ((quint8(der[1]) & 0x80) ? (quint8(der[1]) & 0x7f) : 0);
        if (dentro >= der.size() || quint8(der[dentro]) != 0x30 || elementoDer(der, dentro) < 0)
            return false;
        ++blocos;
        a = b + fim.size();
    }
    return blocos > 0;
}

// An authority file is read by the TLS library only when a connection is made: a file that is
// not a certificate would fail there, in words about the server.
void problemaCA(QStringList& r, const QString& chave, const QString& arquivo) {
    if (arquivo.isEmpty()) return;
    QFile f(arquivo);
    if (!QFileInfo(arquivo).isFile() || !f.open(QIODevice::ReadOnly)) {
        r << Textos::tr("%1: %2 não existe ou não pode ser lido").arg(chave, arquivo);
        return;
    }
    if (!certificadosPem(f.readAll()))
        r << Textos::tr("%1: %2 não é um certificado (PEM)").arg(chave, arquivo);
}

// What would stop the station or surprise the engineer, one line each.
QStringList problemas(const db::Configuracao& c) {
    QStringList r;
    try {
        db::UrlBanco::ler(c.urlBanco);
    } catch (const Erro& e) {
        r << e.mensagem();
    }
    problemaCA(r, "database/ca_file", c.arquivoCABanco);
    problemaCA(r, "traceability/ca_file", c.arquivoCARastreabilidade);
    try {
        paraPaginaCodigo(QStringLiteral("?"), c.paginaCodigo);  // as the labels convert
    } catch (const Erro&) {
        r << Textos::tr("station/codepage: página de código desconhecida: %1").arg(c.paginaCodigo);
    }
    if (QString erro; !c.enderecoMetricas.trimmed().isEmpty() &&
                      !metricas::EnderecoMetricas::ler(c.enderecoMetricas, &erro))
        r << "metrics/listen: " + erro;
    if (!c.aviso.isEmpty()) r << c.aviso;
    r << c.desconhecidas;
    return r;
}
}  // namespace

int config(const QStringList& argumentos) {
    QTextStream out(stdout), err(stderr);
    if (pedeAjuda(argumentos)) {
        out << ajudaConfig();
        return 0;
    }
    if (argumentos.size() != 2 || argumentos[1] != "check") {
        err << "pesagem-abate config: " << Textos::tr("diga check") << "\n" << ajudaConfig();
        return 2;
    }
    db::Configuracao c;
    try {
        c = db::Configuracao::carregar();
    } catch (const Erro& e) {
        err << "pesagem-abate config: " << e.mensagem() << "\n";
        return 1;
    }
    const Linha linhas[] = {
        {"database/url", c.urlBanco},
        {"database/password", c.senhaBanco, true},
        {"database/ca_file", c.arquivoCABanco},
        {"session/role", c.papel},
        {"session/role_password", c.senhaPapel, true},
        {"station/codepage", c.paginaCodigo},
        {"printer_ports", portas(c)},
        {"traceability/ca_file", c.arquivoCARastreabilidade},
        {"metrics/listen", c.enderecoMetricas},
    };
    out << Textos::tr("Arquivos lidos: %1")
               .arg(c.arquivos.isEmpty() ? Textos::tr("nenhum") : c.arquivos.join(", "))
        << "\n";
    for (const Linha& l : linhas) {
        // A secret shows only whether it is set, never its length or any of its characters.
        const QString valor = l.segredo ? (l.valor.isEmpty() ? Textos::tr("(vazia)")
                                                             : Textos::tr("******** (definida)"))
                                        : (l.valor.isEmpty() ? Textos::tr("(vazio)") : l.valor);
        const QString origem = c.origens.value(l.chave, Textos::tr("padrão"));
        out << l.chave.leftJustified(23) << valor << "  [" << origem << "]\n";
    }
    const QStringList p = problemas(c);
    for (const QString& linha : p) err << "pesagem-abate config: " << linha << "\n";
    if (p.isEmpty()) out << Textos::tr("Configuração em ordem.") << "\n";
    return p.isEmpty() ? 0 : 1;
}

}  // namespace pesagem::programa
