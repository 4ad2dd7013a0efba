"""The pictures on the cards. Each is drawn about its middle and reaches about 72 units each way."""
