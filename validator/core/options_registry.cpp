// Reading and writing the options through the registry, with the boxes of a failure.
#include <optional>

#include "options.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "version.h"

namespace validator {

namespace {

using platform::Hive;
using platform::RegistryBatch;

// The key constants are plain ASCII, so reading them as Latin-1 keeps them as they are.
QString userKey() {
    return QString::fromLatin1(Options::kUserKey);
}
QString fallbackKey() {
    return QString::fromLatin1(Options::kFallbackKey);
}

// The machine-wide hive, read at most once and only when the user's key lacks something: in the
// usual start every value is in the user's key and this file is never touched.
class MachineHive {
public:
    // The machine hive is opened on the first read only, so a start that finds every value in the
    // user's key never opens it.
    std::optional<QString> read(const QString& key, const QString& name) {
        if (!batch_)
            batch_.emplace(Hive::LocalMachine);
        return batch_->read(key, name);
    }
    // The folder is looked up once per MachineHive and then cached. When the value named by an
    // empty name is missing, the folder is empty and path defaults become bare file names.
    const std::string& installationFolder() {
        if (!folder_)
            folder_ = folderPart(
                read(QString::fromLatin1(platform::kValidatorAppPathsKey), QString()).value_or(QString()).toStdString());
        return *folder_;
    }

private:
    std::optional<RegistryBatch> batch_;
    std::optional<std::string> folder_;
};

}  // namespace

bool Options::load() {
    // Resets every member, including the paths as bare names, before any registry read, so a value
    // refused later still has a default under it.
    setDefaults(std::string());
    RegistryBatch user(Hive::CurrentUser);
    MachineHive machine;
    const QString key = userKey();
    for (const OptionEntry& option : optionTable()) {
        const QString name = QString::fromLatin1(option.name);
        std::optional<QString> stored = user.read(key, name);
        if (!stored) {
            // A value found in the machine-wide key is copied into the user's key, so the next
            // start reads it from there.
            stored = machine.read(fallbackKey(), name);
            if (stored)
                user.write(key, name, *stored);
        }
        // Writes the default, with the installation folder, into the user's key so that later
        // starts find it there.
        if (!stored)
            user.write(key, name, QString::fromStdString(defaultValueText(option, machine.installationFolder())));
        // A missing or refused value leaves the default in force.
        if (!stored || !applyStored(*this, option, stored->toStdString()))
            applyDefault(*this, option, machine.installationFolder());
    }
    // Runs after the loop so that a stored Language such as 2, accepted by applyStored, still ends
    // as 0.
    settleLanguage(*this);

    user.write(key, QStringLiteral("ExternalCapability"), QString::fromLatin1(kExternalCapabilityValue));
    user.write(key, QStringLiteral("Version"), QString::fromLatin1(kVersionText));
    // Success rests on commit alone: a value refused by applyStored keeps its default but does not
    // make load return false.
    if (user.commit())
        return true;
    platform::error(
        QStringLiteral("Verimot: Error Reading And/Or Writing Options to Registry"),
        QStringLiteral("An error occurred reading the program and/or validator options from the registry "
                       "and/or writing new, default values to the registry. Default options may be used."));
    return false;
}

bool Options::save(Confirmation confirmation) const {
    RegistryBatch user(Hive::CurrentUser);
    const QString key = userKey();
    for (const OptionEntry& option : optionTable())
        user.write(key, QString::fromLatin1(option.name), QString::fromStdString(optionValueText(*this, option)));
    // On a failed commit no confirmation box is shown, even when one was asked for.
    if (!user.commit()) {
        platform::error(
            QStringLiteral("Verimot: Error Saving Options to Registry"),
            QStringLiteral("An error occurred saving the program and/or validator options to the registry."));
        return false;
    }
    if (confirmation == Confirmation::ConfirmSuccess)
        platform::information(QStringLiteral("Verimot: Success"),
                              QStringLiteral("The options have been successfully saved."));
    return true;
}

// Reads the machine hive directly on every call, with no cache like the one MachineHive keeps
// during load.
std::string installationFolder() {
    return folderPart(platform::Registry::read(
                          Hive::LocalMachine, QString::fromLatin1(platform::kValidatorAppPathsKey), QString())
                          .value_or(QString())
                          .toStdString());
}

}  // namespace validator
