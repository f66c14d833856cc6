// The plant's folder and files get the plant's permissions whatever the umask of the process
// that makes them: the folder 0750, the SQLite file and its -wal and -shm files 0640.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "backend.h"
#include "conexao.h"
#include "url.h"

using namespace pesagem;

namespace {
int modo(const QString& caminho) {
    struct stat s {};
    if (::stat(QFile::encodeName(caminho).constData(), &s) != 0) return -1;
    return int(s.st_mode & 07777);
}

class Umask {
public:
    explicit Umask(mode_t m) : antes_(::umask(m)) {}
    ~Umask() { ::umask(antes_); }

private:
    mode_t antes_;
};

// Opens the database, writes to it and keeps it open: the -wal and -shm files exist meanwhile.
void escrever(db::TDatabase& d, const QString& url) {
    d.Params = {"SERVER NAME=" + url};
    d.Open();
    QSqlQuery q(d.conexao());
    ASSERT_TRUE(q.exec("CREATE TABLE t (x INTEGER)")) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec("INSERT INTO t VALUES (1)")) << q.lastError().text().toStdString();
}
}  // namespace

TEST(ArquivosDaPlanta, pastaEArquivosComAsPermissoesDaPlantaQualquerQueSejaAUmask) {
    for (const mode_t mascara : {mode_t(0000), mode_t(0022), mode_t(0077)}) {
        SCOPED_TRACE(mascara);
        QTemporaryDir base;
        const QString pasta = base.filePath("dados/pesagem-abate");
        Umask umask(mascara);
        // As init-db makes the plant, then a second file the connection makes by itself.
        const db::UrlBanco url = db::UrlBanco::ler("sqlite:" + pasta + "/planta.db");
        db::backendDe(url).garantirBanco(url, {});
        db::TDatabase planta("planta"), outro("outro");
        escrever(planta, url.texto());
        escrever(outro, "sqlite:" + pasta + "/outro.db");
        EXPECT_EQ(modo(base.filePath("dados")), 0750);
        EXPECT_EQ(modo(pasta), 0750);
        for (const QString& nome : QStringList{"planta.db", "outro.db"})
            for (const QString& sufixo : QStringList{"", "-wal", "-shm"})
                EXPECT_EQ(modo(pasta + "/" + nome + sufixo), 0640) << (nome + sufixo).toStdString();
        // A folder that was there keeps its permissions.
        EXPECT_EQ(modo(base.path()), 0700);
    }
}
