#include "sem_operador.h"

#include <QApplication>
#include <QTextStream>
#include <cstring>

#include "conexao.h"
#include "consulta.h"

namespace pesagem::programa {

bool semOperadorPedido(int argc, char** argv) {
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], "--unattended") == 0) return true;
    return false;
}

void prepararSemOperador() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PESAGEM_SEM_OPERADOR", "1");
}

Vigia::Vigia(db::TDatabase& banco, int pararApos, int tempoLimiteSegundos)
    : banco_(banco), pararApos_(pararApos) {
    qputenv("PESAGEM_PARAR_APOS", QByteArray::number(pararApos));
    antes_ = ladosPesadosHoje();
    if (tempoLimiteSegundos > 0) {
        limite_.setSingleShot(true);
        connect(&limite_, &QTimer::timeout, this, [this, tempoLimiteSegundos] {
            QTextStream(stderr) << "pesagem-abate run: tempo limite de " << tempoLimiteSegundos
                                << " s atingido" << Qt::endl;
            QApplication::closeAllWindows();
        });
        limite_.start(tempoLimiteSegundos * 1000);
    }
}

int Vigia::ladosPesadosHoje() {
    db::TQuery agora(banco_, {}, "SELECT sysdate() AS agora");
    agora.Open();
    db::TQuery q(banco_, {},
                 "SELECT COUNT(data_pesagem_banda_a) + COUNT(data_pesagem_banda_b) AS n"
                 " FROM registro_abate WHERE data_abate = :d");
    q.setParam("d", agora.asDate("agora"));
    q.Open();
    return int(q.asInteger("n"));
}

int Vigia::resultado() {
    const int gravados = ladosPesadosHoje() - antes_;
    QTextStream(stdout) << "lados gravados: " << gravados << Qt::endl;
    // Without a number of sides to reach, the time limit only bounds the run.
    return pararApos_ > 0 && gravados < pararApos_ ? 4 : 0;
}

}  // namespace pesagem::programa
