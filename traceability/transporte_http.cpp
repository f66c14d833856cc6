/*
 * Sends HTTP requests one at a time over a libcurl handle kept for the object's life, and returns
 * the body of a 200 reply; other outcomes become exceptions. enviar resolves the address, resets
 * the handle and sets its options again, TLS included, before the transfer. During the transfer
 * libcurl calls back to collect the reply and to ask whether to give up. Headers, the last address
 * and the loaded authorities stay in the object between requests, so one object must not serve two
 * threads at once.
 */
#include "transporte_http.h"

#include <curl/curl.h>
#include <openssl/x509_vfy.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <mutex>

namespace pesagem {

namespace {

// curl_global_init belongs to the whole process; call_once keeps it to a single run even when
// several threads create transports.
void iniciarCurl() {
    static std::once_flag feito;
    std::call_once(feito, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The reply as it arrives, up to the limit: past it the transfer is given up.
struct Recebido {
    QByteArray dados;
    // Tells a reply refused for its size from other write failures, which libcurl reports with the
    // same code.
    bool excedeu = false;
};

// Returning less than was offered makes libcurl abort the transfer. The size is tested before
// appending, so dados never grows past kMaximoResposta.
size_t receber(char* dados, size_t tamanho, size_t n, void* destino) {
    auto* r = static_cast<Recebido*>(destino);
    if (r->dados.size() + qsizetype(tamanho * n) > TransporteHttp::kMaximoResposta) {
        r->excedeu = true;
        return 0;
    }
    r->dados.append(dados, qsizetype(tamanho * n));
    return tamanho * n;
}

const QString kRespostaGrande =
    QStringLiteral("Resposta do serviço maior que 1 MiB: descartada sem ser lida até o fim");

// A certificate out of its dates is named so: the plant's staff can act on that.
QString falhaDeCertificado(CURL* curl, const QString& texto) {
    // Starts as X509_V_OK, so the text goes back unchanged when libcurl supplies no verification
    // result.
    long verificacao = X509_V_OK;
    curl_easy_getinfo(curl, CURLINFO_SSL_VERIFYRESULT, &verificacao);
    if (verificacao == X509_V_ERR_CERT_HAS_EXPIRED)
        return "Certificado do serviço expirado (" + texto + ")";
    if (verificacao == X509_V_ERR_CERT_NOT_YET_VALID)
        return "Certificado do serviço ainda não válido (" + texto + ")";
    return texto;
}

// libcurl does not copy the header list, so this must outlive the transfer; the destructor frees
// it on the exception paths too.
struct ListaCabecalhos {
    curl_slist* lista = nullptr;
    ~ListaCabecalhos() { curl_slist_free_all(lista); }
    void adicionar(const QByteArray& linha) { lista = curl_slist_append(lista, linha.constData()); }
};

// These codes are reported by enviar as "Socket Error" with the system's error number; the rest
// get their own wording there.
bool falhaDeSocket(CURLcode c) {
    switch (c) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The message carries only the status, as in "HTTP/1.1 404"; the body and the redirect target
// travel beside it for the caller.
ErroStatusHttp::ErroStatusHttp(long status, QByteArray corpo, QString destino)
    : Erro(QStringLiteral("HTTP/1.1 %1").arg(status)),
      status_(status),
      corpo_(std::move(corpo)),
      destino_(std::move(destino)) {}

QString resolverEndereco(const QString& base, const QString& endereco) {
    const QUrl url(endereco.trimmed());
    if (!url.isRelative()) return url.toString();
    if (base.isEmpty())
        throw ErroConexaoHttp("Endereço relativo sem requisição anterior: " + endereco);
    return QUrl(base).resolved(url).toString();
}

TransporteHttp::TransporteHttp(int ConnectTimeoutMs, int ReadTimeoutMs)
    : ConnectTimeout(ConnectTimeoutMs), ReadTimeout(ReadTimeoutMs) {
    iniciarCurl();
    curl_ = curl_easy_init();
    if (!curl_) throw Erro("Não foi possível criar o cliente HTTP");
}

TransporteHttp::~TransporteHttp() { curl_easy_cleanup(curl_); }

// Headers add up and go with each later request; a name added twice is sent twice.
void TransporteHttp::adicionarCabecalho(const QString& nome, const QString& valor) {
    cabecalhos_.append({nome, valor});
}

// Joins libcurl's default authorities with the extra file, because a blob given to libcurl
// replaces its default bundle instead of adding to it. The result is reused while the path and the
// modification time stay the same. The file is checked before the cache, so removing it raises
// even when its content is already loaded.
QByteArray TransporteHttp::autoridades() {
    const QFileInfo info(arquivoCA_);
    if (!info.isFile() || !info.isReadable())
        throw ErroConexaoHttp("Arquivo de autoridade certificadora não encontrado: " + arquivoCA_);
    if (caCarregado_ == arquivoCA_ && caModificado_ == info.lastModified()) return caBlob_;
    QByteArray blob;
    const char* sistema = nullptr;
    if (curl_easy_getinfo(curl_, CURLINFO_CAINFO, &sistema) == CURLE_OK && sistema) {
        QFile f(QString::fromLocal8Bit(sistema));
        // The line break keeps the last line of the first file from running into the first line of
        // the extra one.
        if (f.open(QIODevice::ReadOnly)) blob = f.readAll() + '\n';
    }
    QFile extra(arquivoCA_);
    if (!extra.open(QIODevice::ReadOnly))
        throw ErroConexaoHttp("Arquivo de autoridade certificadora não encontrado: " + arquivoCA_);
    blob += extra.readAll();
    caCarregado_ = arquivoCA_;
    caModificado_ = info.lastModified();
    caBlob_ = blob;
    return caBlob_;
}

// Certificates are always checked: the peer against the trusted authorities, the name against
// the address. An extra authority widens what is trusted; nothing narrows the checks.
void TransporteHttp::configurarTls() {
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
    // With no extra file libcurl keeps its default authorities.
    if (arquivoCA_.trimmed().isEmpty()) return;
    const QByteArray& blob = autoridades();
    // CURL_BLOB_COPY makes libcurl take its own copy, so b may go out of scope on return.
    curl_blob b{const_cast<char*>(blob.constData()), size_t(blob.size()), CURL_BLOB_COPY};
    curl_easy_setopt(curl_, CURLOPT_CAINFO_BLOB, &b);
}

namespace {
// libcurl asks this several times a second while a request runs: non-zero gives it up.
int desistir(void* interromper, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // The flag is atomic because another thread may set it while the transfer runs.
    return static_cast<const std::atomic<bool>*>(interromper)->load() ? 1 : 0;
}
}  // namespace

// Throws EnvioInterrompido when given up, ErroStatusHttp for a status other than 200 and
// ErroConexaoHttp for a failed transfer. With GET, corpo is not sent.
QByteArray TransporteHttp::enviar(const QByteArray& metodo, const QString& endereco,
                                  const QByteArray& corpo) {
    const QString url = resolverEndereco(ultimaUrl_, endereco);
    // Stored before sending, so even a request that fails becomes the base for the next relative
    // address.
    ultimaUrl_ = url;
    curl_easy_reset(curl_);  // keeps the open connections for the next request
    const QByteArray urlBytes = url.toUtf8();
    curl_easy_setopt(curl_, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // several threads.
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    // A redirect is not followed: it ends as ErroStatusHttp carrying its target.
    curl_easy_setopt(curl_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS, long(ConnectTimeout));
    // The read time-out bounds silence and a trickle alike: no request outlives both time-outs.
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, long(ConnectTimeout + ReadTimeout));
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Rounded up to whole seconds, so 1500 ms gives 2. The minimum of 1 matters because 0 would
    // turn the check off.
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, long(std::max(1, (ReadTimeout + 999) / 1000)));
    configurarTls();

    if (metodo == "GET") {
        curl_easy_setopt(curl_, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(curl_, CURLOPT_POST, 1L);
        // libcurl keeps only the pointer, so corpo must stay unchanged until the transfer ends.
        // The explicit size lets it hold zero bytes.
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, corpo.constData());
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(corpo.size()));
        // Replaces only the verb; the body still goes out as in a POST.
        if (metodo != "POST") curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, metodo.constData());
    }
    ListaCabecalhos cabecalhos;
    // libcurl drops a header written "Name:" with no value; "Name;" sends it empty.
    for (const auto& [nome, valor] : cabecalhos_)
        cabecalhos.adicionar((valor.isEmpty() ? nome + ";" : nome + ": " + valor).toUtf8());
    // Only the headers the service is meant to get: none of libcurl's own additions.
    cabecalhos.adicionar("Accept:");
    // A name with nothing after the colon removes libcurl's own header. Without Expect, a large
    // body is sent without first waiting for a 100 reply.
    cabecalhos.adicionar("Expect:");
    bool comTipo = false;
    for (const auto& c : cabecalhos_)
        comTipo = comTipo || c.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
    // Otherwise libcurl would label a POST body as a URL-encoded form.
    if (!comTipo) cabecalhos.adicionar("Content-Type:");
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, cabecalhos.lista);

    Recebido resposta;
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, receber);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &resposta);
    // Refuses at once a reply whose declared length is too large; receber catches those that
    // declare none.
    curl_easy_setopt(curl_, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaximoResposta));
    char erro[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, erro);

    if (interromper) {
        curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, desistir);
        curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, interromper);
        // A stop requested beforehand ends here, before any connection is attempted.
        if (interromper->load()) throw EnvioInterrompido();
    }
    const CURLcode c = curl_easy_perform(curl_);
    // The buffer is local to this call, so the handle must not keep pointing at it.
    curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, nullptr);
    if (c == CURLE_ABORTED_BY_CALLBACK) throw EnvioInterrompido();
    // Tested before the general failures, since an abort by receber would otherwise surface as a
    // plain write error.
    if (resposta.excedeu || c == CURLE_FILESIZE_EXCEEDED) throw ErroConexaoHttp(kRespostaGrande);
    if (c != CURLE_OK) {
        // The buffer stays empty when libcurl has no detail to add; the generic text of the code
        // then stands in.
        const QString texto = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(c));
        if (falhaDeSocket(c)) {
            long errno_ = 0;
            curl_easy_getinfo(curl_, CURLINFO_OS_ERRNO, &errno_);
            throw ErroConexaoHttp(QString("Socket Error # %1 %2").arg(errno_).arg(texto));
        }
        if (c == CURLE_OPERATION_TIMEDOUT) {
            // Once the request went out (on a new or a reused connection) it was the reply
            // that did not come.
            long enviados = 0;
            curl_easy_getinfo(curl_, CURLINFO_REQUEST_SIZE, &enviados);
            throw ErroConexaoHttp(enviados > 0 ? QStringLiteral("Read timed out.")
                                               : QStringLiteral("Connect timed out."));
        }
        if (c == CURLE_GOT_NOTHING) throw ErroConexaoHttp("Connection Closed Gracefully.");
        if (c == CURLE_PEER_FAILED_VERIFICATION)
            throw ErroConexaoHttp(falhaDeCertificado(curl_, texto));
        throw ErroConexaoHttp(texto);
    }
    long status = 0;
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
    // Only 200 is the service's answer: a 201, 202 or 204 confirms nothing the station relies on.
    if (status != 200) {
        const char* destino = nullptr;
        // The string belongs to libcurl and is null without a redirect, so it is copied into the
        // exception right away.
        curl_easy_getinfo(curl_, CURLINFO_REDIRECT_URL, &destino);
        throw ErroStatusHttp(status, resposta.dados,
                             destino ? QString::fromUtf8(destino) : QString());
    }
    return resposta.dados;
}

}  // namespace pesagem
