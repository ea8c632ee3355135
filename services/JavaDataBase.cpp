/*
 * Turns the enum value into the className of a request for JavaInterface; a kind without a case
 * leaves className at its initial value.
 */
#include "services/JavaDataBase.h"

JavaDataBase::JavaDataBase(JavaClassName kind) {
    switch (kind) {
        case JavaClassName::RedRecordLevelInfo:
            className = "RedRecordLevelInfo";
            break;
        case JavaClassName::GetUUID:
            className = "GetUUID";
            break;
        case JavaClassName::JavaSafeQuit:
            className = "JavaSafeQuit";
            break;
    }
}
