/*
 * Turns system error numbers and Qt's kinds of file failure into French sentences for the user.
 * fileErrorText asks systemErrorText first, so a known errno always wins over Qt's kind. Only when
 * errno is 0 or unknown does the Qt kind decide, and when neither names the failure a generic
 * sentence is returned, carrying the number when there is one. An empty result from
 * systemErrorText is the signal to fall through to the next source.
 */
#include "fileerrors.h"

#include <cerrno>

namespace platform {

// Some sentences cover several numbers: EACCES and EPERM both become a refused permission, and
// EMFILE and ENFILE both become too many open files. Zero and any number not listed give an empty
// text.
QString systemErrorText(int systemError) {
    switch (systemError) {
        case EACCES:
        case EPERM:
            return QStringLiteral("Permission refusée");
        case ENOENT:
            return QStringLiteral("Fichier ou dossier introuvable");
        case ENOSPC:
            return QStringLiteral("Le disque est plein");
        case EDQUOT:
            return QStringLiteral("Le quota d'espace disque est dépassé");
        case EFBIG:
            return QStringLiteral("Le fichier dépasse la taille permise");
        case EROFS:
            return QStringLiteral("Le disque est en lecture seule");
        case EISDIR:
            return QStringLiteral("Ce nom est celui d'un dossier, pas d'un fichier");
        case ENOTDIR:
            return QStringLiteral("Une partie du chemin n'est pas un dossier");
        case ENAMETOOLONG:
            return QStringLiteral("Le nom du fichier est trop long");
        case EEXIST:
            return QStringLiteral("Le fichier existe déjà");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("Trop de fichiers sont ouverts");
        case EIO:
            return QStringLiteral("Erreur matérielle de lecture ou d'écriture sur le disque");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral("Le fichier est en cours d'utilisation");
        case ELOOP:
            return QStringLiteral("Trop de liens symboliques dans le chemin");
        case EXDEV:
            return QStringLiteral("Le fichier ne peut pas passer d'un disque à un autre");
        case ENOMEM:
            return QStringLiteral("Mémoire insuffisante");
        // A stale handle, a lost connection, a host that is down and a timeout are all reported as
        // a network disk that no longer answers.
        case ESTALE:
        case ENOTCONN:
        case EHOSTDOWN:
        case ETIMEDOUT:
            return QStringLiteral("Le disque réseau ne répond plus");
        case EINVAL:
            return QStringLiteral("Le nom du fichier n'est pas valide");
        default:
            return {};
    }
}

// Traced: (WriteError, ENOSPC) gives the disk-full sentence; (WriteError, 0) gives the write-error
// sentence; (NoError, 0) gives an empty text; (NoError, 9999), an unknown number, gives "Erreur du
// système (code 9999)"; (UnspecifiedError, 0) gives "Erreur inconnue".
QString fileErrorText(QFileDevice::FileError error, int systemError) {
    const QString system = systemErrorText(systemError);
    if (!system.isEmpty())
        return system;
    switch (error) {
        case QFileDevice::NoError:
            // NoError with a nonzero system number is not treated as success; it breaks out to the
            // generic sentence.
            if (systemError == 0)
                return {};
            break;
        case QFileDevice::ReadError:
            return QStringLiteral("Erreur de lecture du fichier");
        case QFileDevice::WriteError:
            return QStringLiteral("Erreur d'écriture du fichier");
        case QFileDevice::FatalError:
            return QStringLiteral("Erreur grave pendant l'accès au fichier");
        case QFileDevice::ResourceError:
            return QStringLiteral("Ressources insuffisantes : le disque est peut-être plein");
        case QFileDevice::OpenError:
            return QStringLiteral("Le fichier ne peut pas être ouvert");
        case QFileDevice::AbortError:
            return QStringLiteral("L'opération a été interrompue");
        case QFileDevice::TimeOutError:
            return QStringLiteral("Le délai d'attente est dépassé");
        case QFileDevice::RemoveError:
            return QStringLiteral("Le fichier ne peut pas être supprimé");
        case QFileDevice::RenameError:
            return QStringLiteral("Le fichier ne peut pas être renommé");
        case QFileDevice::PositionError:
            return QStringLiteral("Position impossible dans le fichier");
        case QFileDevice::ResizeError:
            return QStringLiteral("La taille du fichier ne peut pas être changée");
        case QFileDevice::PermissionsError:
            return QStringLiteral("Les droits du fichier ne peuvent pas être changés");
        case QFileDevice::CopyError:
            return QStringLiteral("Le fichier ne peut pas être copié");
        // UnspecifiedError, like any value the switch does not list, reaches the generic sentence
        // below.
        case QFileDevice::UnspecifiedError:
            break;
    }
    // A failure nobody named: its system number, so that it can still be looked up.
    return systemError != 0 ? QStringLiteral("Erreur du système (code %1)").arg(systemError)
                            : QStringLiteral("Erreur inconnue");
}

}  // namespace platform
