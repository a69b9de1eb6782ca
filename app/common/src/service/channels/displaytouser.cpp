/*
 * Defines the logging category, which filter rules address as "displayToUser".
 */
#include "service/channels/displaytouser.h"

Q_LOGGING_CATEGORY(displayToUser, "displayToUser")
