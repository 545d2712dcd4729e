// Failed reads and writes are told in French: the mapping itself, and the reasons the atomic
// writer and the whole-file reader give for real failures on real files.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "platform/atomicfile.h"
#include "platform/fileerrors.h"
#include "tests/support/filesizelimit.h"

using namespace platform;

TEST(FileErrors, SystemErrorsReadAsFrenchSentences) {
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {EACCES, "Permission refusée"},
        {EPERM, "Permission refusée"},
        {ENOENT, "Fichier ou dossier introuvable"},
        {ENOSPC, "Le disque est plein"},
        {EDQUOT, "Le quota d'espace disque est dépassé"},
        {EFBIG, "Le fichier dépasse la taille permise"},
        {EROFS, "Le disque est en lecture seule"},
        {EISDIR, "Ce nom est celui d'un dossier, pas d'un fichier"},
        {ENOTDIR, "Une partie du chemin n'est pas un dossier"},
        {ENAMETOOLONG, "Le nom du fichier est trop long"},
        {EMFILE, "Trop de fichiers sont ouverts"},
        {EIO, "Erreur matérielle de lecture ou d'écriture sur le disque"},
        {0, ""},
        {EWOULDBLOCK, ""},  // not a file error this mapping knows
    };
    for (const auto& c : cases) EXPECT_EQ(systemErrorText(c.error), QString::fromUtf8(c.text)) << c.error;
}

TEST(FileErrors, TheSystemErrorSaysMoreThanQtsKindOfFailure) {
    EXPECT_EQ(fileErrorText(QFileDevice::WriteError, ENOSPC), "Le disque est plein");
    EXPECT_EQ(fileErrorText(QFileDevice::OpenError, EACCES), "Permission refusée");
    // Without a system error, or with one the mapping does not know, Qt's kind of failure speaks.
    EXPECT_EQ(fileErrorText(QFileDevice::WriteError), "Erreur d'écriture du fichier");
    EXPECT_EQ(fileErrorText(QFileDevice::ReadError, EWOULDBLOCK), "Erreur de lecture du fichier");
    EXPECT_EQ(fileErrorText(QFileDevice::OpenError), "Le fichier ne peut pas être ouvert");
    EXPECT_EQ(fileErrorText(QFileDevice::RenameError), "Le fichier ne peut pas être renommé");
    EXPECT_EQ(fileErrorText(QFileDevice::UnspecifiedError), "Erreur inconnue");
    EXPECT_EQ(fileErrorText(QFileDevice::NoError, EWOULDBLOCK),
              QString("Erreur du système (code %1)").arg(EWOULDBLOCK));
    EXPECT_EQ(fileErrorText(QFileDevice::NoError), "");
    // Every kind of failure has a sentence of its own.
    for (int kind = QFileDevice::ReadError; kind <= QFileDevice::CopyError; ++kind)
        EXPECT_FALSE(fileErrorText(QFileDevice::FileError(kind)).isEmpty()) << kind;
}

TEST(FileErrors, RealFailuresAreToldInFrench) {
    QTemporaryDir dir;
    QString why;
    EXPECT_FALSE(writeFileAtomically(dir.filePath("absent/page.htm"), "x", &why));
    EXPECT_EQ(why, "Fichier ou dossier introuvable");

    // A folder stands where the page should go.
    QDir(dir.path()).mkdir("dossier.htm");
    why.clear();
    EXPECT_FALSE(writeFileAtomically(dir.filePath("dossier.htm"), "x", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(why.contains("directory", Qt::CaseInsensitive)) << why.toStdString();

    // The disk fills up while the page is written.
    const QString page = dir.filePath("page.htm");
    ASSERT_TRUE(writeFileAtomically(page, "ancien"));
    why.clear();
    {
        FileSizeLimit fullDisk(512);
        EXPECT_FALSE(writeFileAtomically(page, QByteArray(4000, 'x'), &why));
    }
    EXPECT_EQ(why, "Le fichier dépasse la taille permise");

    QByteArray bytes;
    why.clear();
    EXPECT_FALSE(readWholeFile(dir.filePath("nulle-part.htm"), &bytes, &why));
    EXPECT_EQ(why, "Fichier ou dossier introuvable");
    why.clear();
    EXPECT_FALSE(readWholeFile(dir.filePath("dossier.htm"), &bytes, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(readWholeFile(page, &bytes, &why));
    EXPECT_EQ(bytes, "ancien");
}
