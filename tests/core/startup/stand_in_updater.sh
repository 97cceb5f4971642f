#!/bin/sh
# Stands in for the carried updater in the start sequence tests; never run there.
exit 0
