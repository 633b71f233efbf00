[playlist]
File1=@SERVER@/steps.mp3
Title1=Steps
Length1=-1
NumberOfEntries=1
Version=2
