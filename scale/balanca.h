#pragma once
// The scale frame parser: cuts the received text into fixed-length frames and reads each frame
// into a weight and a stability flag. Plain class, no I/O; one instance per weighing screen.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace pesagem {

// The characters "0" to "9" of the text, in order.
QString somenteDigitos(const QString& texto);

// Why a frame was not a reading. A refused frame keeps the previous weight and stability and is
// never handed to the owner as a reading.
enum class MotivoRecusa : std::uint8_t {
    Nenhum,
    FimErrado,          // the end character is not the frame's last character
    QuadroLongo,        // longer than the configured frame
    QuadroCurto,        // shorter than the configured frame
    QuadroIncompleto,   // the start character inside: the next frame began in this one
    CampoInvalido,      // the weight field is not a number as the layout writes one
    CampoTransbordado,  // a field of the layout runs past the frame's end
};
// A stable key (metric labels, logs) and the text a person reads, in the active language.
const char* chaveMotivoRecusa(MotivoRecusa motivo);
QString textoMotivoRecusa(MotivoRecusa motivo);

// One frame as the link cut it and what the parser read from it: the value the link hands up.
struct LeituraQuadro {
    QString quadro;           // as cut, without its start character
    QDateTime hora;           // when the link handed it on (UTC); null when read outside a link
    bool processado = false;  // the parser produced a weight the station would use
    double peso = 0;          // gross, as the scale sent it
    bool estavel = false;
    MotivoRecusa recusa = MotivoRecusa::Nenhum;  // why the frame was no reading, if it was not
    bool zero() const { return processado && peso == 0; }
    bool recusado() const { return recusa != MotivoRecusa::Nenhum; }
};

class TBalanca {
public:
    TBalanca() = default;

    // Properties the owner sets from the station parameters. Positions count from 1 at the
    // first character after the start character.
    qint16 PosicaoCaracterEstabilizacao = 0;
    QString CaracterPesoEstavel;
    qint16 PosicaoInicioPeso = 0;  // overwritten per frame in sequence mode
    qint16 TamanhoPeso = 0;
    qint16 CasasDecimaisPeso = 0;
    qint16 UtilizaEstabilizacaoBalanca = 0;  // 1 = stability character, 0 = repetition
    qint16 QuantidadeVerificacoesPeso = 0;
    qint16 ProtocoloCapturaPeso = 0;  // 2 = Tru-Test replies
    qint32 CaracterInicioString = 0;  // a character code
    qint16 TamanhoBuffer = 0;         // 0 means 25
    qint16 FormaEnvioPeso = 0;        // 1 = sequence mode
    qint16 PosicaoInicioIndicadorPesagem = 0;
    qint16 TamanhoIndicadorPesagem = 0;  // overwritten per frame
    qint32 CaracterFimString = 0;        // a character code ending every frame; 0 = none
    // Stability as a bit of a status byte, in place of the stability character: the byte's
    // position (0 = not used), the bit's mask, and whether the bit set means moving.
    qint16 PosicaoByteEstabilizacao = 0;
    qint16 MascaraBitEstabilizacao = 0;
    bool BitEstabilizacaoIndicaMovimento = false;

    double Peso() const { return FPeso; }
    bool PesoEstavel() const { return FPesoEstavel; }
    bool processada() const { return processada_; }  // the last call produced a weight to use
    // Why the last call's frame was refused; Nenhum when it was not.
    MotivoRecusa Recusa() const { return FRecusa; }

    // Appends what was received and returns the next whole frame (without its start
    // character), or the empty text. The buffer is never left above 200 characters.
    QString geraStringLeitura(const QString& str);
    void processarString(const QVariant& stringBalanca);
    // One whole frame read into a value, in the library's number format.
    LeituraQuadro ler(const QString& quadro);

    // Exposed for the tests and the benchmark; the screen only uses the two calls above.
    std::optional<double> lerPeso(const QString& s) const;  // none: not a number
    QString lerCaracterEstabilizacao(const QString& s) const;
    // Why the frame is not whole, checked before anything is read from it; Nenhum if it is.
    MotivoRecusa verificarQuadro(const QString& s) const;
    double lerIndicadorPesagem(const QString& s);
    double lerPesoTruTest(const QString& s);
    const QString& buffer() const { return FStringSerial; }
    // A new connection: a partial frame of the old one must not join the new one's text.
    void descartarRecebido() { FStringSerial.clear(); }

private:
    bool truTestValido(const QString& s) const;
    bool lerPesoPosicional(const QString& s);
    bool estavelPeloQuadro(const QString& s) const;
    void aceitarTruTest();
    void restaurar();
    void recusar(MotivoRecusa motivo);

    double FPeso = 0;
    bool FPesoEstavel = false;
    double FPesoAnterior = 0;
    bool FPesoEstavelAnterior = false;
    double FPesoAnteriorChecagem = 0;
    QString FStringSerial;
    qint32 QuantidadeVezesPesoVerificado = 0;
    qint32 QuantidadeChecagemPeso = 0;
    double vSeqPesagemAnterior = 0;
    MotivoRecusa FRecusa = MotivoRecusa::Nenhum;
    bool processada_ = false;
};

}  // namespace pesagem
