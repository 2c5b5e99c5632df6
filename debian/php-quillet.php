mod debian/quillet.ini
