// The print spooler is CUPS: raw jobs to a named queue, and the process's current printer.
#include <cups/cups.h>

#include <QMutex>

#include "db/erros.h"
#include "saidas.h"
#include "sem_sigpipe.h"

namespace pesagem {

namespace {

QMutex mutexAtual;
// Read and written only under mutexAtual.
QString selecionada;  // the queue imprimirSpoolRaw selected for the process, empty before

// Buffers the encoded text and submits it only in fechar, so a failure in abrir or escrever leaves
// no job in the spooler.
class SaidaFilaCups final : public SaidaImpressora {
public:
    SaidaFilaCups(QString fila, QString codificacao)
        : fila_(std::move(fila)), codificacao_(std::move(codificacao)) {}
    void abrir() override {
        if (fila_.isEmpty()) throw Erro("Nenhuma impressora instalada");
    }
    void escrever(const QString& texto) override { dados_ += codificarSaida(texto, codificacao_); }
    void fechar() override { enviarRawCups(fila_, dados_); }

private:
    QString fila_, codificacao_;
    QByteArray dados_;
};

}  // namespace

// The selection is copied under the lock, which is released before CUPS is asked for its default
// queue. The result is empty when nothing was selected and CUPS reports no default.
QString impressoraAtual() {
    {
        QMutexLocker l(&mutexAtual);
        if (!selecionada.isEmpty()) return selecionada;
    }
    cups_dest_t* destinos = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinos);
    QString padrao;
    if (cups_dest_t* d = cupsGetDest(nullptr, nullptr, n, destinos))
        padrao = QString::fromUtf8(d->name);
    cupsFreeDests(n, destinos);
    return padrao;
}

// Takes one job through creation, document start, data and finish; a step that fails is thrown
// with CUPS's text. If the start or the data fails, the job is also cancelled.
void enviarRawCups(const QString& fila, const QByteArray& dados) {
    const SemSigpipe semSigpipe;
    const QByteArray nome = fila.toUtf8();
    const char* documento = "Spooler Document Name";
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, nome.constData(), documento, 0, nullptr);
    if (job <= 0) throw Erro(QString::fromUtf8(cupsLastErrorString()));
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, nome.constData(), job, documento, CUPS_FORMAT_RAW,
                          1) != HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, dados.constData(), size_t(dados.size())) !=
            HTTP_STATUS_CONTINUE) {
        // Copied first, since the finish and cancel calls below can replace CUPS's last error.
        const QString erro = QString::fromUtf8(cupsLastErrorString());
        cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.constData());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, nome.constData(), job, 0);
        throw Erro(erro);
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.constData()) != IPP_STATUS_OK)
        throw Erro(QString::fromUtf8(cupsLastErrorString()));
}

void imprimirSpoolRaw(const QString& fragmento, const QString& texto) {
    try {
        cups_dest_t* destinos = nullptr;
        const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinos);
        for (int i = 0; i < n; ++i) {
            const QString nome = QString::fromUtf8(destinos[i].name);
            // The first queue whose name holds the fragment wins, case ignored: "etiq" picks
            // "ETIQUETA_1". An empty fragment matches the first queue listed.
            if (nome.toUpper().contains(fragmento.toUpper())) {
                // This lock must end with the block, because impressoraAtual below takes the same
                // non-recursive mutex.
                QMutexLocker l(&mutexAtual);
                selecionada = nome;
                break;
            }
        }
        cupsFreeDests(n, destinos);
        // Without a match this yields an earlier selection or the default queue; if that is empty
        // too, nothing is sent.
        const QString fila = impressoraAtual();
        if (!fila.isEmpty()) enviarRawCups(fila, texto.toUtf8());
    } catch (const std::exception&) {
        // The spooler path abandons the job without a word.
    }
}

std::unique_ptr<SaidaImpressora> saidaFilaCups(const QString& fila, const QString& codificacao) {
    return std::make_unique<SaidaFilaCups>(fila, codificacao);
}

}  // namespace pesagem
